/*
 * Covers the approximant padeTanh7, the per-frame saturate and the block routine process. setRate
 * must come first: it derives the smoothing weights and the blocker poles from the rate and clears
 * the held peak. saturate depends on a drive and a peak envelope that settle over many frames,
 * while process squares the input, limits it and adds it back between two DC blockers. Both carry
 * state from call to call, so each case uses a fresh or reset kernel.
 */
#include "SaturationKernel.h"
#include "SignalTools.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SaturationKernel, PadeTransferFollowsTanhAndGrowsLinearlyFarOut)
{
    for (double v : { -2.0, -1.0, -0.3, 0.0, 1e-3, 0.5, 1.0, 2.0 })
    {
        const StereoFrame t = padeTanh7(StereoFrame::fromLanes(v, -v));
        // The tolerance grows with the fifth power of v: 6.4e-4 at v = 2, and 0 at v = 0, where
        // the result has to be exact.
        EXPECT_NEAR(t.lane0(), std::tanh(v), 2e-5 * std::abs(v * v * v * v * v)) << v;
        EXPECT_EQ(t.lane1(), -t.lane0());
    }
    // The approximant is not bounded: far out it rises as v / 28.
    EXPECT_NEAR(padeTanh7(StereoFrame(1e6)).lane0() / 1e6, 1.0 / 28.0, 1e-6);
}

TEST(SaturationKernel, RateDerivesTheCoefficientsAndNoRateKeepsThem)
{
    SaturationKernel s;
    // A non-zero peak set beforehand lets the check for 0 below prove that setRate clears it.
    s.envelope.peak = StereoFrame(3.0);
    s.setRate(44100.0);
    EXPECT_DOUBLE_EQ(s.drive.stateWeight.lane0(), 0.01);
    EXPECT_DOUBLE_EQ(s.drive.inputWeight.lane1(), 0.99);
    EXPECT_DOUBLE_EQ(s.envelope.stateWeight.lane0(), 0.05);
    EXPECT_DOUBLE_EQ(s.envelope.inputWeight.lane0(), 0.95);
    EXPECT_DOUBLE_EQ(s.envelope.fallWeight.lane1(), 0.05);
    EXPECT_EQ(s.envelope.riseWeight.lane0(), 1.0);
    EXPECT_EQ(s.envelope.peak.lane0(), 0.0);
    EXPECT_DOUBLE_EQ(s.squareBlocker.pole.lane0(), 0.999);

    // NaN fails every ordered comparison, so a guard written as rate <= 0 would let it through; it
    // has to leave the old rate and coefficients in place just like 0 and -1.
    for (double bad : { 0.0, -1.0, std::nan("") })
    {
        s.setRate(bad);
        EXPECT_EQ(s.getRate(), 44100.0);
        EXPECT_DOUBLE_EQ(s.drive.stateWeight.lane0(), 0.01);
        EXPECT_DOUBLE_EQ(s.sumBlocker.pole.lane1(), 0.999);
    }
}

TEST(SaturationKernel, SteadyMonoInputGivesTheDriveDependentSoftClip)
{
    // Settled on a constant mono u: d = 10 |u|, rho = 1, so the result is T(u k) / k with
    // k = 250 / (2500 |u| + 1) for positive u and 1 otherwise; T is tanh to within 1e-12 here.
    for (double u : { 1e-4, 0.001, 0.01, -0.01, 0.1, 0.5, -0.08 })
    {
        SaturationKernel s;
        s.setRate(48000.0);
        StereoFrame y;
        for (int n = 0; n < 20000; ++n)
            y = s.saturate(StereoFrame(u));
        // For u = 0.01, k is 250 / 26 = 9.615 and the result is tanh(0.09615) / 9.615, about
        // 0.00997. For positive u the product u k stays below 0.1 however large u gets.
        const double k = u > 0 ? 250.0 / (2500.0 * std::abs(u) + 1.0) : 1.0;
        const double expected = std::tanh(u * k) / k;
        EXPECT_NEAR(y.lane0(), expected, 1e-12) << u;
        EXPECT_NEAR(y.lane1(), expected, 1e-12) << u;
    }
}

TEST(SaturationKernel, SilenceAndAnEmptyPeakPassTheSampleThrough)
{
    SaturationKernel s;
    s.setRate(48000.0);
    for (double u : { 0.0, -0.0 })
    {
        const StereoFrame y = s.saturate(StereoFrame(u));
        EXPECT_EQ(y.lane0(), u);
    }
    // A held peak of 0 with a non-zero u: u passes unchanged instead of becoming NaN.
    s.reset();
    // With both weights at 0 the peak cannot follow the input and stays at the 0 that reset left.
    s.envelope.fallWeight = StereoFrame(0.0);
    s.envelope.riseWeight = StereoFrame(0.0);
    const StereoFrame y = s.saturate(StereoFrame::fromLanes(0.3, -0.2));
    EXPECT_EQ(y.lane0(), 0.3);
    EXPECT_EQ(y.lane1(), -0.2);
}

TEST(SaturationKernel, OwnProcessingLeavesTheBlockAloneWhenOff)
{
    SaturationKernel s;
    s.setRate(44100.0);
    const auto input = signaltools::frames(signaltools::sine(256, 0.01), signaltools::sine(256, 0.03));
    struct Case { int type; double mix; };
    // Types 0 and 3 are off even at full mix; types 1 and 2 are off once the mix is 0.
    for (const Case c : { Case { 0, 1.0 }, Case { 3, 1.0 }, Case { 1, 0.0 }, Case { 2, 0.0 } })
    {
        auto frames = input;
        s.process(frames.data(), (int) frames.size(), c.type, c.mix);
        for (size_t n = 0; n < frames.size(); ++n)
        {
            ASSERT_EQ(frames[n].lane0(), input[n].lane0());
            ASSERT_EQ(frames[n].lane1(), input[n].lane1());
        }
    }
}

TEST(SaturationKernel, OwnProcessingMatchesItsDefinitionAndRemovesDc)
{
    const double fs = 44100.0;
    for (int type : { 1, 2, 4 })
    {
        SaturationKernel s;
        s.setRate(fs);
        const double mix = 0.8, g = std::pow(mix, 5.0);
        const double k = type == 1 ? 4410.0 / fs : 1.0;
        const double r = 1.0 - 44.1 / fs;
        const auto x = signaltools::sine(4000, 0.013, 0.7);
        auto frames = signaltools::frames(x, x);
        // Two unequal calls against one uninterrupted reference: blockers and smoothing have to
        // carry over the cut at frame 1000.
        s.process(frames.data(), 1000, type, mix);
        s.process(frames.data() + 1000, 3000, type, mix);

        // DC blocker on the square, soft-limited smoothing, DC blocker on the sum.
        double q1 = 0, y1 = 0, sm = 0, w1 = 0, y2 = 0;
        for (size_t n = 0; n < x.size(); ++n)
        {
            const double q = x[n] * x[n];
            y1 = r * y1 + (q - q1);
            q1 = q;
            const double z = g * y1;
            // At 44100 Hz type 1 has k = 0.1 and smooths; the other types have k = 1, so the old
            // sm drops out. The quotient keeps the added part below 1 in size.
            sm = (1.0 - k) * sm + k * z / (std::abs(z) + 1.0);
            const double w = x[n] + sm;
            y2 = r * y2 + (w - w1);
            w1 = w;
            ASSERT_NEAR(frames[n].lane1(), y2, 1e-12) << type << " " << n;
        }
    }

    // A constant input settles towards 0.
    SaturationKernel s;
    s.setRate(fs);
    // The pole is 0.999, a decay over roughly 1000 frames, so 200000 frames leave practically
    // nothing of the constant.
    std::vector<StereoFrame> dc(200000, StereoFrame(0.5));
    s.process(dc.data(), (int) dc.size(), 2, 1.0);
    EXPECT_LT(std::abs(dc.back().lane0()), 1e-6);
}
