#pragma once

#include <sys/types.h>

#include <string>

struct _XDisplay;

// An X server (Xvfb) of a test's own. It picks a free display itself (-displayfd), so that test processes
// running side by side never share one. While it runs it holds one connection of its own, which keeps the
// window-manager atoms that programs look up at start-up alive; it runs with -terminate, so it also ends by
// itself when the process that started it dies and that connection closes.
class XvfbServer
{
public:
    static constexpr const char* defaultScreen = "1280x1024x24";

    XvfbServer() = default;
    ~XvfbServer();

    // Starts the server with Xvfb's output going to `logFile`. Answers false with the reason in `error`.
    bool start(const std::string& logFile, std::string& error);
    void stop();

    bool isRunning() const { return pid > 0; }
    // The screen's width, height and depth (Xvfb's form), read at the start.
    std::string screen = defaultScreen;
    // Makes X errors in this process's connections harmless, as a program's own handler does, instead of
    // ending the process (Xlib's default).
    static void ignoreErrorsInThisProcess();
    // ":N" while it runs, empty otherwise.
    const std::string& getDisplay() const { return display; }

private:
    pid_t pid = -1;
    std::string display;
    _XDisplay* keeper = nullptr;

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
};
