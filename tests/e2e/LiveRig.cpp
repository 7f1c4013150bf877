#include "LiveRig.h"

#include <jack/jack.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "WindowCloser.h"
#include "support/SpawnedProcess.h"

namespace fs = std::filesystem;

namespace
{
// JUCE's resizable window: a border of 4, its own title bar of 26 and the input notice of 30 below it.
constexpr int border = 4, titleBar = 26, notice = 30;

std::string outputDir()
{
    return HALVORK_E2E_OUTPUT_DIR;
}

bool jackReady(const std::string& server)
{
    jack_status_t status {};
    jack_client_t* c = jack_client_open("halvork_probe", (jack_options_t) (JackNoStartServer | JackServerName),
                                        &status, server.c_str());
    if (c == nullptr)
        return false;
    jack_client_close(c);
    return true;
}

bool jackPortExists(const std::string& server, const std::string& port)
{
    jack_status_t status {};
    jack_client_t* c = jack_client_open("halvork_probe", (jack_options_t) (JackNoStartServer | JackServerName),
                                        &status, server.c_str());
    if (c == nullptr)
        return false;
    const bool found = jack_port_by_name(c, port.c_str()) != nullptr;
    jack_client_close(c);
    return found;
}

std::string runAndRead(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[512];
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr)
            text += buffer;
        pclose(pipe);
    }
    return text;
}

std::string lastLines(const std::string& file, int count)
{
    return runAndRead("tail -n " + std::to_string(count) + " '" + file + "' 2>/dev/null");
}

// What a program that does not come up is doing, for the failure message (the only thing CI keeps): each
// thread's name and kernel wait, and its stack where gdb may attach.
std::string describeStuckProcess(pid_t pid, const std::string& stackFile)
{
    std::string text = "threads (name, kernel wait):\n";
    std::error_code failed;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", failed))
    {
        std::ifstream comm(task.path() / "comm"), wchan(task.path() / "wchan");
        std::string name, wait;
        std::getline(comm, name);
        std::getline(wchan, wait);
        text += "  " + task.path().filename().string() + " " + name + " " + wait + "\n";
    }
    if (SpawnedProcess::isOnPath("gdb"))
    {
        runAndRead("timeout 60 gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt 24' > '" + stackFile
                   + "' 2>&1");
        std::ifstream in(stackFile);
        std::string line, frames;
        int kept = 0;
        while (std::getline(in, line) && kept < 150)
            if (line.rfind("Thread ", 0) == 0 || line.rfind("#", 0) == 0)
            {
                frames += "  " + line.substr(0, 200) + "\n";
                ++kept;
            }
        text += frames.empty() ? "no stacks (gdb could not attach; see " + stackFile + ")\n" : "stacks:\n" + frames;
    }
    return text;
}
}

// JACK keeps one table of at most eight servers for the whole machine, and the row of a server that was killed
// stays taken until a server of the same name starts again: with a new name every run, a few killed servers
// would leave no row for any. So rigs take their server names from a small pool, each name held by one rig at
// a time through a lock on a file that goes with the process, and the lowest free name is taken.
int LiveRig::takeServerName(std::string& name)
{
    for (int n = 0; n < 32; ++n)
    {
        const std::string path = "/tmp/halvork-e2e-jack-" + std::to_string(getuid()) + "-" + std::to_string(n) + ".lock";
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        {
            name = "halvork_e2e_" + std::to_string(n);
            return fd;
        }
        close(fd);
    }
    return -1;
}

LiveRig::LiveRig()
{
    nameLock = takeServerName(serverName);
    // Without a lock of its own the rig still runs, under a name that no other rig has.
    if (nameLock < 0)
        serverName = "halvork_" + std::to_string(getpid()) + "_" + folder.getUniqueName();
    home = folder.getPath() + "/home";
    fs::create_directories(home + "/.config");
    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
}

LiveRig::~LiveRig()
{
    stop();
    if (nameLock >= 0)
        close(nameLock);
}

bool LiveRig::startServers(std::string& error)
{
    if (! startJackServer(error))
        return false;
    xvfb.screen = screen;
    if (! xvfb.start(outputDir() + "/xvfb.log", error))
        return false;
    display = xvfb.getDisplay();
    return true;
}

void LiveRig::stopJackServer()
{
    SpawnedProcess::terminate(jackd, 15.0);
}

bool LiveRig::startJackServer(std::string& error)
{
    jackd = SpawnedProcess::spawn({ "jackd", "--no-realtime", "-S", "-t", "10000", "-n", serverName, "-d", "dummy",
                                    "-r", "48000", "-p", std::to_string(framesPerPeriod) },
                                  {}, outputDir() + "/jackd.log");
    if (jackd <= 0 || ! SpawnedProcess::waitFor(20.0, [&] {
            return ! SpawnedProcess::hasExited(jackd) && jackReady(serverName);
        }))
    {
        error = "jackd did not start (see " + outputDir() + "/jackd.log):\n" + lastLines(outputDir() + "/jackd.log", 10);
        return false;
    }
    return true;
}

bool LiveRig::writeSettings(std::string& error) const
{
    std::ofstream out(settingsFile());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n"
        << "  <VALUE name=\"audioSetup\">\n"
        << "    <DEVICESETUP deviceType=\"JACK\" audioOutputDeviceName=\"system\" audioInputDeviceName=\"" << inputDevice
        << "\" audioDeviceRate=\"48000.0\" audioDeviceBufferSize=\"" << framesPerPeriod << "\""
        << (inputChannels.empty() ? std::string() : " audioDeviceInChans=\"" + inputChannels + "\"") << "/>\n"
        << "  </VALUE>\n"
        << "  <VALUE name=\"shouldMuteInput\" val=\"" << (inputMuted ? 1 : 0) << "\"/>\n";
    for (auto& [name, value] : extraSettings)
    {
        if (! value.empty() && value[0] == '<')
            out << "  <VALUE name=\"" << name << "\">" << value << "</VALUE>\n";
        else
            out << "  <VALUE name=\"" << name << "\" val=\"" << value << "\"/>\n";
    }
    out << "</PROPERTIES>\n";
    if (! out)
        error = "could not write " + settingsFile();
    return bool(out);
}

bool LiveRig::prepareDataFolders(std::string& error)
{
    if (! dataFolder.empty())
        return true;
    // The data the build ships next to the program (skins, help, factory presets), copied so that a test may
    // add to it without touching the build.
    std::error_code failed;
    const auto shipped = fs::path(programPath).parent_path() / "ZOLT";
    const auto copy = fs::path(folder.getPath()) / "zoltdata";
    fs::copy(shipped, copy, fs::copy_options::recursive, failed);
    if (failed || ! fs::is_directory(copy / "Halvork"))
    {
        error = "cannot copy the shipped data from " + shipped.string();
        return false;
    }
    // JUCE asks `which` for zenity and kdialog and shows its own file dialog when neither is found: a PATH that
    // holds `which` alone makes that so on every machine.
    const auto bin = fs::path(folder.getPath()) / "bin";
    fs::create_directories(bin);
    for (const char* which : { "/usr/bin/which", "/bin/which" })
        if (fs::exists(which))
        {
            fs::create_symlink(which, bin / "which", failed);
            break;
        }
    dataFolder = copy.string();
    binFolder = bin.string();
    return true;
}

bool LiveRig::startProgram(std::string& error)
{
    if (! prepareDataFolders(error) || ! writeSettings(error))
        return false;
    if (beforeStart)
        beforeStart();
    program = SpawnedProcess::spawn({ programPath },
                                    { { "HOME", home }, { "DISPLAY", display }, { "JACK_DEFAULT_SERVER", serverName },
                                      { "ZOLT_DATA_DIR", dataFolder }, { "PATH", binFolder } },
                                    outputDir() + "/standalone.log");
    const std::string port = std::string(programName()) + ":out_2";
    // The window shows after the audio device is open: asking the X server first keeps the JACK server from
    // taking a probe client every poll while the program's own client joins it.
    if (program <= 0
        || ! SpawnedProcess::waitFor(60.0, [&] {
               return SpawnedProcess::hasExited(program)
                      || (windowShown() && (! waitForAudio || jackPortExists(serverName, port)));
           }))
    {
        error = "the program did not come up (JACK port " + std::string(jackPortExists(serverName, port) ? "found" : "missing")
                + ", window " + (windowShown() ? "shown" : "not shown") + " on " + display
                + "; see " + outputDir() + "/standalone.log)\n";
        if (program > 0)
            error += describeStuckProcess(program, outputDir() + "/standalone-stacks.txt");
        error += "program log:\n" + lastLines(outputDir() + "/standalone.log", 20) + "jackd log:\n"
                 + lastLines(outputDir() + "/jackd.log", 20);
        return false;
    }
    if (SpawnedProcess::hasExited(program))
    {
        program = -1;
        error = "the program ended at start-up (see " + outputDir() + "/standalone.log)";
        return false;
    }
    return true;
}

int LiveRig::closeProgram(double timeoutSeconds)
{
    return endProgram(timeoutSeconds, [this] { requestWindowClose(display, programName()); });
}

int LiveRig::quitWithKeys(const std::string& keys, double timeoutSeconds)
{
    return endProgram(timeoutSeconds, [this, keys] { pressKeys(keys); });
}

int LiveRig::endProgram(double timeoutSeconds, const std::function<void()>& ask)
{
    if (program <= 0)
        return -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool ended = false;
    while (! ended && std::chrono::steady_clock::now() < deadline)
    {
        ask();
        ended = SpawnedProcess::waitFor(3.0, [&] { return SpawnedProcess::hasExited(program, &status); });
    }
    if (! ended)
    {
        SpawnedProcess::terminate(program);
        return -1;
    }
    program = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool LiveRig::saveScreenshot(const std::string& path) const
{
    return saveWindowPicture("root", path);
}

bool LiveRig::saveScreenShot(const std::string& name) const
{
    return saveWindowPicture("root", shotPath(name));
}

bool LiveRig::saveWindowShot(const std::string& name) const
{
    WindowGeometry window;
    return findWindow(window) && saveWindowPicture(std::to_string(window.id), shotPath(name));
}

std::string LiveRig::shotPath(const std::string& name)
{
    fs::create_directories(outputDir() + "/shots");
    return outputDir() + "/shots/" + name + ".png";
}

bool LiveRig::saveWindowPicture(const std::string& window, const std::string& path) const
{
    if (display.empty())
        return false;
    const std::string cmd = "import -display " + display + " -window " + window + " '" + path + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

bool LiveRig::isProgramRunning() const
{
    return program > 0 && ! SpawnedProcess::hasExited(program);
}

bool LiveRig::windowShown() const
{
    WindowGeometry window;
    return findWindow(window) && window.shown;
}

bool LiveRig::findWindow(WindowGeometry& geometry) const
{
    return ! display.empty() && findWindowGeometry(display, programName(), geometry);
}

bool LiveRig::editorOrigin(int& x, int& y) const
{
    WindowGeometry window;
    if (! findWindow(window))
        return false;
    x = window.x + border;
    y = window.y + border + titleBar + (inputMuted ? notice : 0);
    return true;
}

bool LiveRig::editorSize(int& width, int& height) const
{
    WindowGeometry window;
    if (! findWindow(window))
        return false;
    width = window.width - 2 * border;
    height = window.height - 2 * border - titleBar - (inputMuted ? notice : 0);
    return true;
}

bool LiveRig::xdotool(const std::string& arguments) const
{
    // No --sync: it waits for a pointer motion that never comes when the pointer is already in place, and the
    // X server hands XTest events on in the order they were given anyway.
    const std::string cmd = "DISPLAY=" + display + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

bool LiveRig::moveMouse(int x, int y, bool inWindow) const
{
    WindowGeometry window;
    int ox = 0, oy = 0;
    if (inWindow ? ! findWindow(window) : ! editorOrigin(ox, oy))
        return false;
    if (inWindow)
    {
        ox = window.x;
        oy = window.y;
    }
    return xdotool("mousemove " + std::to_string(ox + x) + " " + std::to_string(oy + y));
}

bool LiveRig::click(int x, int y, bool inWindow) const
{
    return moveMouse(x, y, inWindow) && xdotool("click 1");
}

bool LiveRig::drag(int x, int y, int dx, int dy, const std::string& keys) const
{
    if (! moveMouse(x, y))
        return false;
    if (! keys.empty() && ! xdotool("keydown " + keys))
        return false;
    bool ok = xdotool("mousedown 1");
    const int steps = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + 3) / 4);
    for (int i = 1; ok && i <= steps; ++i)
        ok = moveMouse(x + dx * i / steps, y + dy * i / steps);
    ok = xdotool("mouseup 1") && ok;
    if (! keys.empty())
        ok = xdotool("keyup " + keys) && ok;
    return ok;
}

bool LiveRig::pressKeys(const std::string& keys, const WindowGeometry* into) const
{
    return toFocusedWindow("key " + keys, into);
}

bool LiveRig::typeText(const std::string& text, const WindowGeometry* into) const
{
    // As key names, one key a character: xdotool's "type" remaps a spare key code for its first character,
    // and the program loses that character while it reads the new keyboard map.
    std::string keys;
    for (const char c : text)
    {
        std::string key;
        if (std::isalnum((unsigned char) c))
            key = std::string(1, c);
        else if (c == ' ')
            key = "space";
        else if (c == '-')
            key = "minus";
        else if (c == '.')
            key = "period";
        else
            return false;
        keys += (keys.empty() ? "" : " ") + key;
    }
    return ! keys.empty() && pressKeys(keys, into);
}

bool LiveRig::toFocusedWindow(const std::string& action, const WindowGeometry* into) const
{
    WindowGeometry window;
    if (into != nullptr)
        window = *into;
    else if (! findWindow(window))
        return false;
    // No window manager: the pointer over the window and the focus on it, as a click would leave them. JUCE
    // hands the keys on to its focused component, or to the modal one (a menu) that blocks it; a dialog of its
    // own gets them directly (focusing the window it blocks first takes the focus out of the dialog, and the
    // first key is lost while the dialog takes it back).
    return xdotool("mousemove " + std::to_string(window.x + window.width / 2) + " "
                   + std::to_string(window.y + window.height / 2))
           && xdotool("windowfocus " + std::to_string(window.id) + " " + action);
}

bool LiveRig::findDialog(const std::string& title, WindowGeometry& geometry) const
{
    return ! display.empty() && findWindowGeometry(display, title, geometry) && geometry.shown;
}

bool LiveRig::clickOnScreen(int x, int y) const
{
    return xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y)) && xdotool("click 1");
}

std::string LiveRig::pixelAt(int x, int y) const
{
    const auto text = pixels(x, y, 1, 1);
    const auto hash = text.find(" #");
    return hash == std::string::npos ? std::string() : text.substr(hash + 1, 7);
}

std::string LiveRig::pixels(int x, int y, int width, int height) const
{
    WindowGeometry window;
    int ox = 0, oy = 0;
    if (! findWindow(window) || ! editorOrigin(ox, oy))
        return {};
    const std::string cmd = "import -display " + display + " -window " + std::to_string(window.id) + " -crop "
                            + std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(ox - window.x + x)
                            + "+" + std::to_string(oy - window.y + y) + " -depth 8 txt:- 2>/dev/null";
    return runAndRead(cmd);
}

void LiveRig::stop()
{
    SpawnedProcess::terminate(program);
    xvfb.stop();
    // Time for the server to let go of its clients (it waits up to its client time-out for one that does not
    // answer) and to give its row back: killed, it keeps the row.
    SpawnedProcess::terminate(jackd, 15.0);
}

int findOffset(const std::vector<float>& played, const std::vector<float>& recorded, int start, int window,
               int maxOffset)
{
    double energy = 0.0;
    for (int n = start; n < start + window; ++n)
        energy += (double) played[(size_t) n] * played[(size_t) n];
    int best = -1;
    double bestScore = -1.0;
    for (int d = 0; d <= maxOffset; ++d)
    {
        if ((size_t) (start + window + d) > recorded.size())
            break;
        double dot = 0.0, recEnergy = 0.0;
        for (int n = start; n < start + window; ++n)
        {
            const double r = recorded[(size_t) (n + d)];
            dot += played[(size_t) n] * r;
            recEnergy += r * r;
        }
        const double score = recEnergy > 0.0 ? dot / std::sqrt(energy * recEnergy) : 0.0;
        if (score > bestScore)
        {
            bestScore = score;
            best = d;
        }
    }
    return best;
}

std::vector<float> testSignal(size_t frames, size_t leadIn, size_t length, uint32_t seed)
{
    std::vector<float> s(frames, 0.0f);
    uint32_t x = seed;
    for (size_t n = leadIn; n < leadIn + length && n < frames; ++n)
    {
        x = x * 1664525u + 1013904223u;
        s[n] = 0.25f * ((float) (x >> 8) / (float) (1u << 24) * 2.0f - 1.0f);
    }
    return s;
}
