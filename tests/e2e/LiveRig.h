#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include <functional>

#include <map>
#include <string>
#include <vector>

#include "WindowCloser.h"
#include "support/UniqueTemporaryFolder.h"
#include "support/XvfbServer.h"

// Runs the real standalone program the way a user does: its own JACK server (dummy driver, synchronous mode),
// its own Xvfb display and a temporary HOME whose settings select JACK and unmute the input. Everything it
// starts is stopped again by stop() or the destructor, also when a test fails half way.
class LiveRig
{
public:
    LiveRig();
    ~LiveRig();

    // Extra settings-file values (name -> XML text of the value or plain text), written before the start.
    std::map<std::string, std::string> extraSettings;
    // Called at each start once the data copy and the settings file are written, just before the program
    // starts: a test may damage or add to them (getDataFolder(), getHome(), settingsFile()).
    std::function<void()> beforeStart;
    // Whether a start waits for the program's JACK ports as well as its window: a program that starts without
    // the rig's audio settings need not open JACK.
    bool waitForAudio = true;

    bool startServers(std::string& error);
    bool startProgram(std::string& error);
    // Stops the JACK server as a user does (the program goes on running), then starts it again under its name.
    void stopJackServer();
    bool startJackServer(std::string& error);
    // Closes the program's window like a user and waits for it to end; answers its exit status (-1: killed).
    int closeProgram(double timeoutSeconds);
    // Types keys into the program's window as a user does (xdotool's names: "ctrl+q") and waits for the program
    // to end; answers its exit status (-1: killed). The keys are typed again every few seconds until it ends.
    int quitWithKeys(const std::string& keys, double timeoutSeconds);
    void stop();

    bool saveScreenshot(const std::string& path) const;
    // A picture of the program's window alone, or of the whole screen (its menus and dialogs too), as
    // HALVORK_E2E_OUTPUT_DIR/shots/<name>.png.
    bool saveWindowShot(const std::string& name) const;
    bool saveScreenShot(const std::string& name) const;

    bool isProgramRunning() const;

    // The program's window on the screen, and the top-left of the editor inside it: below the title bar that
    // JUCE draws itself (the Options button, the title, minimise and close) and the "input muted" notice when
    // it shows, inside the resizable border.
    bool findWindow(WindowGeometry& geometry) const;
    bool windowShown() const;
    bool editorOrigin(int& x, int& y) const;
    // The editor's own size inside the window's frame.
    bool editorSize(int& width, int& height) const;

    // Synthetic input as a user gives it (XTest through xdotool). Positions are relative to the window's
    // top-left (inWindow) or to the editor's; no window manager runs, so keys first focus the window (the
    // program's, or the dialog given).
    bool moveMouse(int x, int y, bool inWindow = false) const;
    bool click(int x, int y, bool inWindow = false) const;
    // Presses at (x, y), moves by (dx, dy) in steps of at most 4 pixels, and releases; `keys` are held
    // during the drag (xdotool's names, "ctrl").
    bool drag(int x, int y, int dx, int dy, const std::string& keys = {}) const;
    bool pressKeys(const std::string& keys, const WindowGeometry* into = nullptr) const;
    // Types the text (letters, digits, space, '-' and '.') into whatever has the program's keyboard focus.
    bool typeText(const std::string& text, const WindowGeometry* into = nullptr) const;
    // Another top-level window of the program (a dialog) by its title, and a click on the screen.
    bool findDialog(const std::string& title, WindowGeometry& geometry) const;
    bool clickOnScreen(int x, int y) const;
    // The colour of one pixel of the editor as the screen shows it ("#RRGGBB"), empty when it cannot be read;
    // and the colours of an area of it as one text, to compare with another take.
    std::string pixelAt(int x, int y) const;
    std::string pixels(int x, int y, int width, int height) const;

    // Whether the input notice shows: the rig unmutes the input in its settings unless told otherwise.
    bool inputMuted = false;
    // The JACK client whose outputs the program takes as its inputs, and which of them (the settings' binary
    // digits, the highest channel first: "1100" is the second pair; empty: the program's default choice).
    std::string inputDevice = "system";
    std::string inputChannels;
    // The program started (the one this build made unless told otherwise), the JACK server's period (the
    // program's buffer size too) and the X screen's size: set before the start.
    std::string programPath = HALVORK_STANDALONE_PATH;
    int framesPerPeriod = 1024;
    std::string screen = XvfbServer::defaultScreen;
    pid_t getProgramPid() const { return program; }

    const std::string& getServerName() const { return serverName; }
    const std::string& getDisplay() const { return display; }
    const std::string& getHome() const { return home; }
    // The copy of the shipped data the program reads (skins, help, factory presets), once it was started.
    const std::string& getDataFolder() const { return dataFolder; }
    std::string settingsFile() const { return home + "/.config/Halvork.settings"; }

    static const char* programName() { return "Halvork"; }

private:
    bool writeSettings(std::string& error) const;
    bool prepareDataFolders(std::string& error);
    bool xdotool(const std::string& arguments) const;
    bool toFocusedWindow(const std::string& action, const WindowGeometry* into) const;
    static std::string shotPath(const std::string& name);
    bool saveWindowPicture(const std::string& window, const std::string& path) const;
    // Asks the program to end with `ask`, repeated (a program that has only just mapped its window may not
    // listen yet), and waits for it; answers its exit status (-1: killed after the timeout).
    int endProgram(double timeoutSeconds, const std::function<void()>& ask);

    UniqueTemporaryFolder folder { "e2e" };
    std::string serverName, display, home, dataFolder, binFolder;
    pid_t jackd = -1, program = -1;
    int nameLock = -1;
    static int takeServerName(std::string& name);
    XvfbServer xvfb;
};

// Offset d (0 <= d <= maxOffset) at which `recorded[n + d]` best matches `played[n]`, by normalised correlation
// over the first `window` samples of the played signal starting at `start`.
int findOffset(const std::vector<float>& played, const std::vector<float>& recorded, int start, int window,
               int maxOffset);

// Deterministic, broadband noise between leadIn and leadIn + length, silence elsewhere; different seeds give
// channels that are uncorrelated, so the offset search has one clear answer.
std::vector<float> testSignal(size_t frames, size_t leadIn, size_t length, uint32_t seed);
