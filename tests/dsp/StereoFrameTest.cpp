/*
 * Pins down the lane order and the lane-wise operators that the filters build on. Left is lane 1
 * but right is first in memory, so code that reads frames as raw doubles sees right before left.
 */
#include "StereoFrame.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StereoFrame, LaneZeroIsRightAndLaneOneIsLeft)
{
    const StereoFrame f = StereoFrame::fromLeftRight(0.25, -0.5);
    EXPECT_EQ(f.lane1(), 0.25);
    EXPECT_EQ(f.lane0(), -0.5);
    EXPECT_EQ(f.left(), 0.25);
    EXPECT_EQ(f.right(), -0.5);

    // In memory lane 0 comes first.
    const double* raw = reinterpret_cast<const double*>(&f);
    EXPECT_EQ(raw[0], -0.5);
    EXPECT_EQ(raw[1], 0.25);

    const StereoFrame g = StereoFrame::fromLanes(1.0, 2.0);
    EXPECT_EQ(g.lane0(), 1.0);
    EXPECT_EQ(g.lane1(), 2.0);
    EXPECT_EQ(g.swapped().lane0(), 2.0);
}

TEST(StereoFrame, ArithmeticWorksOnEachLane)
{
    const StereoFrame a = StereoFrame::fromLanes(3.0, -2.0);
    const StereoFrame b = StereoFrame::fromLanes(0.5, 4.0);
    struct Case { StereoFrame result; double lane0, lane1; };
    // Results are compared exactly: the inputs are exact in binary and IEEE square roots are
    // correctly rounded.
    const Case cases[] = {
        { a + b, 3.5, 2.0 },   { a - b, 2.5, -6.0 },   { a * b, 1.5, -8.0 },  { a / b, 6.0, -0.5 },
        { a * 2.0, 6.0, -4.0 }, { -a, -3.0, 2.0 },      { min(a, b), 0.5, -2.0 }, { max(a, b), 3.0, 4.0 },
        { abs(a), 3.0, 2.0 },  { sqrt(b), std::sqrt(0.5), 2.0 },
        { select(lessThan(a, b), a, b), 0.5, -2.0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.result.lane0(), c.lane0);
        EXPECT_EQ(c.result.lane1(), c.lane1);
    }
    // Bit 0 stands for lane 0 and bit 1 for lane 1: 3 > 0.5 holds and -2 > 4 does not, giving 1;
    // the opposite comparison gives 2.
    EXPECT_EQ(laneBits(greaterThan(a, b)), 1);
    EXPECT_EQ(laneBits(lessOrEqual(a, b)), 2);
    EXPECT_EQ(StereoFrame().lane0(), 0.0);
}
