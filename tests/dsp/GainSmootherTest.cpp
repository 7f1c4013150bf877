/*
 * Checks the gain smoother, the envelope follower and the one-pole cells by recomputing each
 * expected value from its formula. The smoother derives its weights from rate, attack and release,
 * and step() then applies them to per-lane state. The tests set that state directly, so a single
 * step has a result that can be worked out by hand.
 */
#include "EnvelopeFollower.h"
#include "GainSmoother.h"
#include "OnePoleCells.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GainSmoother, WeightsFollowTheTimeConstants)
{
    GainSmoother g;
    g.setRate(96000.0);
    g.setAttack(1.0);
    // A weight is 1 - exp(-1 / (rate * time)): attack 1.0 stands for 0.533 s, and release 0.5
    // below for 5.033 s.
    EXPECT_DOUBLE_EQ(g.getAttackWeight(), 1.0 - std::exp(-1.0 / (96000.0 * 0.533)));
    g.setRelease(0.5);
    EXPECT_DOUBLE_EQ(g.getReleaseWeight(), 1.0 - std::exp(-1.0 / (96000.0 * 5.033)));

    const double e = 1.0 - std::exp(-1.0 / (0.05 * 96000.0));
    EXPECT_NEAR(g.getCrestRiseWeight(), e / std::pow(1.0 + std::pow(e, 8.0), 0.125), 1e-17);
    EXPECT_DOUBLE_EQ(GainSmoother::crestFallWeight, std::pow(2.0, -1.0 / 8.0));
    EXPECT_NEAR(GainSmoother::crestOffset, 1.0 - std::pow(2.0, -1.0 / 100.0), 1e-16);

    // A new rate keeps the stored attack and release.
    g.setRate(48000.0);
    EXPECT_DOUBLE_EQ(g.getAttackWeight(), 1.0 - std::exp(-1.0 / (48000.0 * 0.533)));
}

TEST(GainSmoother, WithoutARateEveryWeightIsOne)
{
    // NaN is listed because it fails every comparison, so a plain "fs <= 0" test would let it
    // through.
    for (double fs : { 0.0, -48000.0, std::nan("") })
    {
        GainSmoother g;
        g.setRate(fs);
        g.setAttack(0.3);
        EXPECT_EQ(g.getRate(), 0.0);
        EXPECT_EQ(g.getAttackWeight(), 1.0);
        EXPECT_EQ(g.getReleaseWeight(), 1.0);
        // A raw weight of 1 put through the soft limit gives 1 / (1 + 1)^(1/8), about 0.917.
        EXPECT_DOUBLE_EQ(g.getCrestRiseWeight(), std::pow(2.0, -1.0 / 8.0));
    }
}

TEST(GainSmoother, SoftLimitStaysBelowOne)
{
    for (double c : { 0.0, 1e-3, 0.5, 1.0, 10.0, 145.0 })
        EXPECT_NEAR(GainSmoother::softLimit(c), c / std::pow(1.0 + std::pow(c, 8.0), 0.125), 1e-15) << c;
    // At 145 the eighth power swamps the added 1 in double precision, so the result may round to
    // exactly 1.0; at 2 it stays below.
    EXPECT_LE(GainSmoother::softLimit(145.0), 1.0);
    EXPECT_LT(GainSmoother::softLimit(2.0), 1.0);
}

TEST(GainSmoother, SmoothsTowardsTheOverAmountPerLane)
{
    GainSmoother g;
    g.setRate(48000.0);
    g.setAttack(0.0);
    g.setRelease(1.0);
    // Lane 0 rises to 6 dB (attack), lane 1 falls from 10 dB to 0 (release); rho = 1 settles P at 1.
    g.reduction = StereoFrame::fromLanes(0.0, 10.0);
    g.decisionCopy = g.reduction;
    g.crest = StereoFrame(1.0);
    const StereoFrame over = StereoFrame::fromLanes(6.0, 0.0);
    const StereoFrame r = g.step(over, StereoFrame(1.0));
    const double ca = GainSmoother::softLimit(g.getAttackWeight() / (1.0 + GainSmoother::crestOffset));
    const double cr = GainSmoother::softLimit(g.getReleaseWeight() / (1.0 + GainSmoother::crestOffset));
    // Lane 0 moves from 0 by ca * (6 - 0), lane 1 from 10 by cr * (0 - 10).
    EXPECT_DOUBLE_EQ(r.lane0(), ca * 6.0);
    EXPECT_DOUBLE_EQ(r.lane1(), (1.0 - cr) * 10.0);
    EXPECT_EQ(g.decisionCopy.lane1(), r.lane1());

    g.reset();
    EXPECT_EQ(g.reduction.lane0(), 0.0);
    EXPECT_EQ(g.crest.lane1(), 0.0);
}

TEST(EnvelopeFollower, HoldsPeaksAndGivesTheCrestRatio)
{
    EnvelopeFollower f;
    f.setWeights(0.25, 0.75, 1.0, 0.1);
    // Rising: the peak takes the energy at once.
    StereoFrame rho = f.step(StereoFrame::fromLanes(4.0, 0.0));
    EXPECT_EQ(f.peak.lane0(), 4.0);
    EXPECT_EQ(f.energy.lane0(), 3.0);
    // The ratio is sqrt(energy / peak): 0.25 * 0 + 0.75 * 4 = 3 over a peak of 4.
    EXPECT_DOUBLE_EQ(rho.lane0(), std::sqrt(3.0) / 2.0);
    EXPECT_EQ(rho.lane1(), 0.0); // no peak yet: 0, not NaN
    // Falling: the peak moves by the falling weight.
    rho = f.step(StereoFrame::fromLanes(1.0, 0.0));
    EXPECT_DOUBLE_EQ(f.peak.lane0(), 0.1 * 1.0 + 0.9 * 4.0);
    EXPECT_DOUBLE_EQ(f.energy.lane0(), 0.25 * 3.0 + 0.75 * 1.0);
    f.reset();
    EXPECT_EQ(f.energy.lane0(), 0.0);
    EXPECT_EQ(f.peak.lane0(), 0.0);
}

TEST(OnePoleCells, WeighsStateAndInput)
{
    OnePoleCells c;
    EXPECT_EQ(c.step(StereoFrame(2.0)).lane0(), 1.0); // 0.5 and 0.5 at first
    c.setStateWeight(0.25);
    // The 1.0 is the state left by the step above, so the result is 3.25.
    EXPECT_EQ(c.step(StereoFrame::fromLanes(4.0, 0.0)).lane0(), 0.25 * 1.0 + 0.75 * 4.0);
    c.reset();
    EXPECT_EQ(c.state.lane1(), 0.0);
}
