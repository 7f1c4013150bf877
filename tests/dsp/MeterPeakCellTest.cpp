/*
 * Checks that raise() keeps a maximum per lane, that set() overwrites it, and that no maximum is
 * lost between two competing threads.
 */
#include "MeterPeakCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

TEST(MeterPeakCell, RaisesEachLaneToItsMaximum)
{
    MeterPeakCell cell;
    EXPECT_EQ(cell.get().lane0(), 0.0);
    cell.raise(StereoFrame::fromLanes(-0.5, 0.25)); // signed: a negative sample never raises the cell
    EXPECT_EQ(cell.get().lane0(), 0.0);
    EXPECT_EQ(cell.get().lane1(), 0.25);
    // NaN compares false with everything, so lane 0 keeps its value; 0.1 is below the 0.25 already
    // held.
    cell.raise(StereoFrame::fromLanes(std::nan(""), 0.1));
    EXPECT_EQ(cell.get().lane0(), 0.0);
    EXPECT_EQ(cell.get().lane1(), 0.25);
    cell.set(StereoFrame::fromLanes(-3.0, 2.0));
    EXPECT_EQ(cell.get().lane0(), -3.0);
    EXPECT_EQ(cell.get().lane1(), 2.0);
}

TEST(MeterPeakCell, ConcurrentRaisesKeepTheLargest)
{
    MeterPeakCell cell;
    auto raiser = [&cell](double offset) {
        for (int i = 0; i < 20000; ++i)
            cell.raise(StereoFrame::fromLanes(offset + i, offset - i));
    };
    std::thread a(raiser, 0.0), b(raiser, 0.5);
    a.join();
    b.join();
    // Lane 0 peaks at the last step, 0.5 + 19999; lane 1 at the first, 0.5 - 0.
    EXPECT_EQ(cell.get().lane0(), 19999.5);
    EXPECT_EQ(cell.get().lane1(), 0.5);
}
