/*
 * Opens its own X connection for one map or unmap request and syncs before closing; false means
 * the display did not open.
 */
#include "WindowMapping.h"

#include <X11/Xlib.h>

bool setWindowMapped(const std::string& display, unsigned long window, bool mapped)
{
    auto* d = XOpenDisplay(display.c_str());
    if (d == nullptr)
        return false;
    if (mapped)
        XMapWindow(d, window);
    else
        XUnmapWindow(d, window);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}
