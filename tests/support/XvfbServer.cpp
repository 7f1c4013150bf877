/*
 * Runs a private Xvfb process for tests and keeps a connection to it. start() first stops an
 * earlier server, spawns a new one, reads its display number from a pipe, then opens `keeper` and
 * makes the atoms on it. A failed start reports its reason in `error`.
 */
#include "XvfbServer.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <unistd.h>

#include "SpawnedProcess.h"

namespace
{
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}
}

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::start(const std::string& logFile, std::string& error)
{
    stop();
    if (! SpawnedProcess::isOnPath("Xvfb"))
    {
        error = "Xvfb is not on PATH (install the xvfb package)";
        return false;
    }

    // Xvfb tells the display number it chose through a pipe, once it accepts connections.
    int fds[2];
    if (pipe(fds) != 0)
    {
        error = "pipe failed";
        return false;
    }
    pid = SpawnedProcess::spawn({ "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp",
                                  "-terminate" },
                                {}, logFile, fds[1]);
    // An open write end in this process would keep the pipe from ever reporting its end.
    close(fds[1]);
    std::string number;
    char c;
    // Non-blocking reads let a poll return when no byte is waiting, so the exit check and the 20
    // second limit still work. `number` keeps its digits between polls: "9" and later "7" with a
    // newline give 97.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    SpawnedProcess::waitFor(20.0, [&] {
        while (read(fds[0], &c, 1) == 1)
        {
            if (c == '\n')
                return true;
            number += c;
        }
        return pid <= 0 || SpawnedProcess::hasExited(pid);
    });
    close(fds[0]);
    if (pid <= 0 || number.empty())
    {
        SpawnedProcess::terminate(pid);
        error = "Xvfb did not start (see " + logFile + ")";
        return false;
    }

    display = ":" + number;
    keeper = XOpenDisplay(display.c_str());
    if (keeper == nullptr)
    {
        stop();
        error = "cannot open display :" + number + " (see " + logFile + ")";
        return false;
    }
    // The atoms a desktop's window manager would have made: programs look them up with only-if-exists, and
    // would otherwise not take part in the close protocol.
    for (const char* name : { "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING", "_NET_WM_NAME",
                              "UTF8_STRING" })
        XInternAtom(keeper, name, False);
    XSync(keeper, False);
    return true;
}

void XvfbServer::stop()
{
    // Closed while the server still runs: XCloseDisplay talks to it once more, and a lost server
    // would make Xlib end this process.
    if (keeper != nullptr)
    {
        XCloseDisplay(keeper);
        keeper = nullptr;
    }
    SpawnedProcess::terminate(pid);
    display.clear();
}

void XvfbServer::ignoreErrorsInThisProcess()
{
    XSetErrorHandler(ignoreXError);
}
