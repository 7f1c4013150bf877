/*
 * A worker thread reads damage events and adds them to two atomic counters, which take() reads and
 * resets from the caller's thread. start() opens the connection before the worker exists and
 * stop() closes it after the join, so the two never use it at once.
 */
#include "DamageCounter.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

namespace
{
// Rectangles reported further apart than this belong to different paints.
constexpr unsigned long paintGapMs = 3;
} // namespace

DamageCounter::~DamageCounter()
{
    stop();
}

bool DamageCounter::start(const std::string& display, unsigned long w, std::string& error)
{
    stop();
    auto* d = XOpenDisplay(display.c_str());
    if (d == nullptr)
    {
        error = "cannot open display " + display;
        return false;
    }
    int eventBase = 0, errorBase = 0;
    if (! XDamageQueryExtension(d, &eventBase, &errorBase))
    {
        XCloseDisplay(d);
        error = "the X server has no Damage extension";
        return false;
    }
    connection = d;
    window = w;
    running = true;
    thread = std::thread([this] { run(); });
    return true;
}

void DamageCounter::stop()
{
    running = false;
    if (thread.joinable())
        thread.join();
    if (connection != nullptr)
        XCloseDisplay((Display*) connection);
    connection = nullptr;
}

DamageCounter::Counts DamageCounter::take()
{
    return { paints.exchange(0), pixels.exchange(0) };
}

void DamageCounter::run()
{
    auto* d = (Display*) connection;
    int eventBase = 0, errorBase = 0;
    XDamageQueryExtension(d, &eventBase, &errorBase);
    // Raw rectangles are reported for each drawing operation, with no need to subtract the damage
    // to get further events.
    const Damage damage = XDamageCreate(d, window, XDamageReportRawRectangles);
    XFlush(d);
    unsigned long last = 0;
    bool any = false;
    while (running)
    {
        pollfd fd { ConnectionNumber(d), POLLIN, 0 };
        if (XPending(d) == 0)
        {
            // Xlib's own queue is checked first, as the socket does not show events already read.
            // The 50 ms limit lets a stop be noticed while nothing is drawn.
            poll(&fd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != eventBase + XDamageNotify)
            continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        pixels += (long long) notify.area.width * notify.area.height;
        // The gap runs from the previous event: 100, 102 and 104 ms are one paint, 108 starts
        // another. An earlier timestamp, as after the server clock wraps, starts one too.
        if (! any || notify.timestamp > last + paintGapMs || notify.timestamp < last)
            ++paints;
        any = true;
        last = notify.timestamp;
    }
    XDamageDestroy(d, damage);
    XFlush(d);
}
