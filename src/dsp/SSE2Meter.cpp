#include "SSE2Meter.h"

#include <cmath>
#include <limits>

namespace
{
std::unique_ptr<DBParameter> makeMeterParameter(const char* name)
{
    auto p = std::make_unique<DBParameter>(name, -128.0, 128.0, 0.0);
    p->setDisplayOnly(true);
    p->setIconName("gauge");
    return p;
}

struct LaneResult
{
    double displayed, peak;
};

LaneResult meterLane(double peak, double displayed)
{
    // An infinite or NaN cell must not stick the display at a non-finite level.
    const double bounded = peak > 1e-200 ? std::min(peak, std::numeric_limits<double>::max()) : 1e-200;
    const double level = 20.0 * std::log10(bounded);
    const double c = level < displayed ? SSE2Meter::fallWeight : SSE2Meter::riseWeight;
    double shown = c * level + (1.0 - c) * displayed;
    // The approach is geometric and, in doubles, never lands on the level: within a millionth of a dB the
    // display takes the level itself, so a steady level stops changing the meter's parameters.
    if (std::abs(shown - level) < SSE2Meter::settleDb)
        shown = level;
    const double held = level < shown + 0.5 ? std::pow(10.0, (level - 10.0) / 20.0) : std::pow(10.0, level / 20.0);
    return { shown, held };
}
} // namespace

SSE2Meter::SSE2Meter() : gain1(makeMeterParameter("gain1")), gain2(makeMeterParameter("gain2"))
{
    startTimer(intervalMs);
    tick();
}

SSE2Meter::~SSE2Meter()
{
    stopTimer();
}

void SSE2Meter::reset()
{
    peak.set(StereoFrame());
    displayed = StereoFrame();
    tick();
}

void SSE2Meter::tickWith(SSE2Meter& other)
{
    other.stopTimer();
    companion = &other;
}

void SSE2Meter::timerCallback()
{
    tick();
    if (companion != nullptr)
        companion->tick();
}

void SSE2Meter::tick()
{
    const StereoFrame cell = peak.get();
    const LaneResult l0 = meterLane(cell.lane0(), displayed.lane0());
    const LaneResult l1 = meterLane(cell.lane1(), displayed.lane1());
    // A peak raised between the read and this write is lost; the next block raises it again.
    peak.set(StereoFrame::fromLanes(l0.peak, l1.peak));
    displayed = StereoFrame::fromLanes(l0.displayed, l1.displayed);
    gain1->setValue(nullptr, {}, true, l0.displayed);
    gain2->setValue(nullptr, {}, true, l1.displayed);
}
