/*
 * Finds another program's windows on an X display by their title, and reports on them or asks them
 * to close. Each public function opens its own connection and closes it before returning, so
 * nothing is kept between calls. Three of them go through withWindow, which searches the window
 * tree and hands the match to a callback; otherShownWindows looks at the root's direct children
 * itself. An IgnoredXErrors object is in force for the whole life of each connection.
 */
#include "WindowCloser.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <functional>

namespace
{
// The program's windows come and go between our requests (a menu closes, a dialog ends, the program quits): an
// error about a window that has gone is an answer, not a fault, and Xlib's default handler would end the test
// process. Requests that wait for a reply then fail, and the callers treat the window as not there.
struct IgnoredXErrors
{
    // Xlib has one error handler per process, so the one found here is kept and put back at the
    // end. A copy of this object would put it back twice, hence the deleted copy operations.
    IgnoredXErrors() : previous(XSetErrorHandler(&ignore)) {}
    ~IgnoredXErrors() { XSetErrorHandler(previous); }
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;
    static int ignore(Display*, XErrorEvent*) { return 0; }
    XErrorHandler previous;
};

std::string titleOf(Display* d, Window w)
{
    // JUCE stores WM_NAME as UTF8_STRING, which XFetchName does not read.
    std::string result;
    XTextProperty prop {};
    if (XGetWMName(d, w, &prop) && prop.value != nullptr)
    {
        result.assign(reinterpret_cast<char*>(prop.value), prop.nitems);
        XFree(prop.value);
    }
    return result;
}

Window findWindow(Display* d, Window parent, const std::string& title, int depth = 0)
{
    // A window manager may wrap a program's window in a frame of its own, so the search goes
    // deeper than the root's children: depths 0 to 3 compare titles down to four levels below the
    // root.
    if (depth > 3)
        return 0;
    Window root {}, par {};
    Window* children = nullptr;
    unsigned int n = 0;
    if (! XQueryTree(d, parent, &root, &par, &children, &n))
        return 0;
    Window found = 0;
    // Every sibling is compared before the search descends, so a match on this level wins over one
    // nested deeper.
    for (unsigned int i = 0; i < n && found == 0; ++i)
        if (titleOf(d, children[i]) == title)
            found = children[i];
    for (unsigned int i = 0; i < n && found == 0; ++i)
        found = findWindow(d, children[i], title, depth + 1);
    if (children != nullptr)
        XFree(children);
    return found;
}

bool withWindow(const std::string& display, const std::string& title, const std::function<bool(Display*, Window)>& fn)
{
    const IgnoredXErrors ignored;
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr)
        return false;
    const Window w = findWindow(d, DefaultRootWindow(d), title);
    // Without a callback, finding the window is the whole answer.
    const bool done = w != 0 && (! fn || fn(d, w));
    // Waits until the server has handled every request, so that late errors arrive while they are
    // still ignored.
    XSync(d, False);
    XCloseDisplay(d);
    return done;
}
}

bool windowExists(const std::string& display, const std::string& title)
{
    return withWindow(display, title, {});
}

bool requestWindowClose(const std::string& display, const std::string& title)
{
    return withWindow(display, title, [](Display* d, Window w) {
        XEvent ev;
        std::memset(&ev, 0, sizeof(ev));
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = (long) XInternAtom(d, "WM_DELETE_WINDOW", False);
        ev.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window. True
        // means only that the request was sent, not that the window has closed.
        const bool sent = XSendEvent(d, w, False, NoEventMask, &ev) != 0;
        XFlush(d);
        return sent;
    });
}

bool findWindowGeometry(const std::string& display, const std::string& title, WindowGeometry& geometry)
{
    return withWindow(display, title, [&geometry](Display* d, Window w) {
        XWindowAttributes attributes {};
        Window child {};
        int x = 0, y = 0;
        // The attributes give a position relative to the parent, which may be a frame, so the
        // window's own origin is translated to root coordinates. On failure the caller's geometry
        // stays untouched.
        if (! XGetWindowAttributes(d, w, &attributes)
            || ! XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child))
            return false;
        geometry = { (unsigned long) w, x, y, attributes.width, attributes.height, attributes.map_state == IsViewable };
        return true;
    });
}

std::vector<WindowGeometry> otherShownWindows(const std::string& display, const std::string& title)
{
    std::vector<WindowGeometry> found;
    const IgnoredXErrors ignored;
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr)
        return found;
    Window root {}, par {};
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &par, &children, &n))
    {
        for (unsigned int i = 0; i < n; ++i)
        {
            XWindowAttributes attributes {};
            // These windows are direct children of the root, so their x and y are already screen
            // coordinates.
            if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable
                && titleOf(d, children[i]) != title)
                found.push_back({ (unsigned long) children[i], attributes.x, attributes.y, attributes.width,
                                  attributes.height, true });
        }
        if (children != nullptr)
            XFree(children);
    }
    XSync(d, False);
    XCloseDisplay(d);
    return found;
}
