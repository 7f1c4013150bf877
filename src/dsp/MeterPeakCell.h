#pragma once

#include "StereoFrame.h"

#include <atomic>

// A meter's peak cell, raised by the audio thread and read and replaced by the meter's timer on the
// message thread; each lane is its own atomic, so neither side ever sees a torn value.
class MeterPeakCell
{
public:
    MeterPeakCell() noexcept;

    // Per lane: cell := max(cell, x). A NaN lane of x leaves that lane alone.
    void raise(StereoFrame x) noexcept;
    StereoFrame get() const noexcept;
    void set(StereoFrame x) noexcept;

private:
    static void raiseLane(std::atomic<double>& lane, double x) noexcept;

    std::atomic<double> lanes[2];
};
