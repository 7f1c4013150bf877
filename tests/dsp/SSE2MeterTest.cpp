#include "SSE2Meter.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SSE2Meter, AnUnraisedCellShowsTheBottomOfTheRange)
{
    SSE2Meter meter;
    EXPECT_EQ(meter.getGain1Parameter().getValue(), -128.0);
    EXPECT_EQ(meter.getGain2Parameter().getValue(), -128.0);
    EXPECT_TRUE(meter.getGain1Parameter().isDisplayOnly());
    EXPECT_EQ(meter.getGain2Parameter().getIconName(), "gauge");
    meter.getGain1Parameter().setMinimum(-50.0);
    for (int i = 0; i < 3; ++i)
        meter.timerCallback();
    EXPECT_EQ(meter.getGain1Parameter().getValue(), -50.0);
    EXPECT_TRUE(meter.isTimerRunning());
    EXPECT_EQ(meter.getTimerInterval(), 20);
}

TEST(SSE2Meter, BallisticsAndPeakHoldPerTick)
{
    SSE2Meter meter;
    const double start = meter.getDisplayed().lane0();
    EXPECT_NEAR(start, 0.0666 * -4000.0, 1e-9); // the first tick of a zero cell at 20 log10(1e-200)

    // A level held above the display: the distance shrinks by a factor 0.667 per tick.
    const double loud = -3.0, quiet = -24.0;
    for (int tick = 1; tick <= 40; ++tick)
    {
        meter.getPeakCell().set(StereoFrame::fromLanes(std::pow(10.0, loud / 20.0), std::pow(10.0, quiet / 20.0)));
        meter.timerCallback();
        EXPECT_NEAR(meter.getDisplayed().lane0(), loud + (start - loud) * std::pow(0.667, tick), 1e-9);
        EXPECT_NEAR(meter.getDisplayed().lane1(), quiet + (start - quiet) * std::pow(0.667, tick), 1e-9);
    }
    EXPECT_NEAR(meter.getGain1Parameter().getValue(), loud, 1e-4);
    EXPECT_NEAR(meter.getGain2Parameter().getValue(), quiet, 1e-4);

    // Left alone, the held cell drops by 10 dB per tick while the level stays below the display plus
    // 0.5 dB, and the display falls by 0.0666 of the distance to that level.
    double shown = meter.getDisplayed().lane0();
    double level = 20.0 * std::log10(meter.getPeakCell().get().lane0());
    EXPECT_NEAR(level, loud - 10.0, 1e-9); // the last tick already lowered the cell
    for (int tick = 1; tick <= 6; ++tick)
    {
        meter.timerCallback();
        const double c = level < shown ? 0.0666 : 0.333;
        shown = c * level + (1.0 - c) * shown;
        EXPECT_NEAR(meter.getDisplayed().lane0(), shown, 1e-9) << tick;
        EXPECT_NEAR(20.0 * std::log10(meter.getPeakCell().get().lane0()), level - 10.0, 1e-9) << tick;
        level -= 10.0;
    }

    meter.reset();
    EXPECT_EQ(meter.getDisplayed().lane1(), start);
    EXPECT_EQ(meter.getGain2Parameter().getValue(), -128.0);
}

TEST(SSE2Meter, NonFiniteCellsLeaveAFiniteDisplay)
{
    SSE2Meter meter;
    meter.getPeakCell().set(StereoFrame::fromLanes(HUGE_VAL, std::nan("")));
    meter.timerCallback();
    meter.getPeakCell().set(StereoFrame::fromLanes(0.5, 0.5));
    for (int i = 0; i < 200; ++i)
        meter.timerCallback();
    EXPECT_TRUE(std::isfinite(meter.getDisplayed().lane0()));
    EXPECT_TRUE(std::isfinite(meter.getDisplayed().lane1()));
    EXPECT_LT(meter.getGain1Parameter().getValue(), 0.0);
}

// A steady level is reached exactly, and from then on the shown parameter stays put: nothing wakes the views.
TEST(SSE2Meter, ASteadyLevelSettlesExactly)
{
    SSE2Meter meter;
    const double level = -6.0;
    int ticks = 0;
    for (; ticks < 2000 && meter.getDisplayed().lane0() != 20.0 * std::log10(std::pow(10.0, level / 20.0)); ++ticks)
    {
        meter.getPeakCell().set(StereoFrame::fromLanes(std::pow(10.0, level / 20.0), std::pow(10.0, level / 20.0)));
        meter.timerCallback();
    }
    EXPECT_LT(ticks, 2000) << "the display never reached the level";
    const double settled = meter.getGain1Parameter().getValue();
    for (int i = 0; i < 50; ++i)
    {
        meter.getPeakCell().set(StereoFrame::fromLanes(std::pow(10.0, level / 20.0), std::pow(10.0, level / 20.0)));
        meter.timerCallback();
        EXPECT_EQ(meter.getGain1Parameter().getValue(), settled) << i;
    }
}

// Two meters on one timer: the leader's tick moves both, and the follower's own timer no longer runs.
TEST(SSE2Meter, AMeterTickedWithAnotherHasNoTimerOfItsOwn)
{
    SSE2Meter leader, follower;
    leader.tickWith(follower);
    EXPECT_TRUE(leader.isTimerRunning());
    EXPECT_FALSE(follower.isTimerRunning());
    follower.getPeakCell().set(StereoFrame::fromLanes(0.5, 0.5));
    const double before = follower.getDisplayed().lane0();
    leader.timerCallback();
    EXPECT_GT(follower.getDisplayed().lane0(), before);
}
