/*
 * Keeps a stereo peak in two independent atomics: raise only lifts a lane, while set overwrites
 * it.
 */
#include "MeterPeakCell.h"

MeterPeakCell::MeterPeakCell() noexcept
{
    lanes[0].store(0.0, std::memory_order_relaxed);
    lanes[1].store(0.0, std::memory_order_relaxed);
}

void MeterPeakCell::raiseLane(std::atomic<double>& lane, double x) noexcept
{
    // A failed exchange reloads current and the test runs again: with 0.5 stored and x = 0.8, a
    // 0.9 stored meanwhile ends the loop and stays.
    double current = lane.load(std::memory_order_relaxed);
    while (x > current && ! lane.compare_exchange_weak(current, x, std::memory_order_relaxed))
    {
    }
}

void MeterPeakCell::raise(StereoFrame x) noexcept
{
    raiseLane(lanes[0], x.lane0());
    raiseLane(lanes[1], x.lane1());
}

StereoFrame MeterPeakCell::get() const noexcept
{
    return StereoFrame::fromLanes(lanes[0].load(std::memory_order_relaxed), lanes[1].load(std::memory_order_relaxed));
}

void MeterPeakCell::set(StereoFrame x) noexcept
{
    lanes[0].store(x.lane0(), std::memory_order_relaxed);
    lanes[1].store(x.lane1(), std::memory_order_relaxed);
}
