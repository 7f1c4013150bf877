/*
 * Tests BiquadState in its two ways of working. process() keeps a cache of w0, amplitude and Q
 * term, takes it from the first band it meets and then glides it towards whichever band is passed,
 * while the static processBlock() uses fixed coefficients and keeps its memory in cells the caller
 * owns. setGlideRate() fixes the speed of the glide, and reset() drops the cache and the filter
 * memory.
 */
#include "BiquadState.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BiquadState, StartsFromTheFirstBandAndFiltersLikeIt)
{
    BiquadPeakEQCoeffs band;
    band.setSampleRate(48000.0);
    band.setBand(BiquadPeakEQCoeffs::peak, 6.0, 2000.0, 1.0);
    BiquadState state;
    state.setGlideRate(48000.0);

    // Direct form I by hand, for an impulse and a few frames after it.
    const auto& c = band.getCoefficients();
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int n = 0; n < 6; ++n)
    {
        const double x = n == 0 ? 1.0 : 0.0;
        const double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        // The lanes carry x and -x, so a leak from one into the other would spoil the mirrored
        // outputs.
        const StereoFrame out = state.process(StereoFrame::fromLanes(x, -x), band);
        EXPECT_DOUBLE_EQ(out.lane0(), y);
        EXPECT_DOUBLE_EQ(out.lane1(), -y);
    }
    EXPECT_EQ(state.getCachedW0(), band.getW0());
}

TEST(BiquadState, SwitchingBandsGlidesTheCacheWhileTheTypeSwitchesAtOnce)
{
    const double fs = 96000.0;
    BiquadPeakEQCoeffs from, to;
    for (auto* b : { &from, &to })
        b->setSampleRate(fs);
    from.setBand(BiquadPeakEQCoeffs::lowPass, 0.0, 6000.0, 2.154);
    to.setBand(BiquadPeakEQCoeffs::peak, 15.0, 3000.0, 1.0);

    BiquadState state;
    state.setGlideRate(fs);
    const double kG = 44.1 / fs;
    EXPECT_DOUBLE_EQ(state.getGlideWeight(), kG);
    // The first frame fills the cache from the low pass without gliding, and the decay below
    // counts from there.
    state.process(StereoFrame(0.0), from);

    const int frames = 500;
    for (int n = 0; n < frames; ++n)
        state.process(StereoFrame(0.0), to);

    // Each frame closes the share kG = 0.000459 of the remaining gap, so after 500 frames 79.5 %
    // is left: w0 has gone from 0.3927 to about 0.3524 on its way to 0.1963.
    const double decay = std::pow(1.0 - kG, frames);
    EXPECT_NEAR(state.getCachedW0() - to.getW0(), (from.getW0() - to.getW0()) * decay, 1e-9);
    EXPECT_NEAR(state.getCachedAmplitude() - to.getAmplitude(), (from.getAmplitude() - to.getAmplitude()) * decay, 1e-9);
    EXPECT_NEAR(state.getCachedQTerm() - to.getQTerm(), (from.getQTerm() - to.getQTerm()) * decay, 1e-9);

    // The coefficients in use are the new type's, at the cached values.
    BiquadCoefficients expected;
    ASSERT_TRUE(BiquadPeakEQCoeffs::computeCoefficients(BiquadPeakEQCoeffs::peak, state.getCachedW0(),
                                                         state.getCachedAmplitude(), state.getCachedQTerm(), expected));
    EXPECT_EQ(state.getCoefficients().b0, expected.b0);
    EXPECT_EQ(state.getCoefficients().a2, expected.a2);

    // Once within 1e-8 the cache snaps to the band and its own coefficients are used.
    for (int n = 0; n < 200000; ++n)
        state.process(StereoFrame(0.0), to);
    // The w0 gap of 0.196 takes about 36500 frames to fall below 1e-8, so 200000 more are ample.
    EXPECT_EQ(state.getCachedW0(), to.getW0());
    EXPECT_EQ(state.getCoefficients().b0, to.getCoefficients().b0);
}

TEST(BiquadState, BlockProcessingKeepsItsMemoryInTheCells)
{
    BiquadPeakEQCoeffs band;
    band.setSampleRate(44100.0);
    band.setBand(BiquadPeakEQCoeffs::highPass, 0.0, 500.0, 0.7);

    StereoFrame whole[64], split[64];
    for (int n = 0; n < 64; ++n)
        whole[n] = split[n] = StereoFrame::fromLanes(std::sin(0.1 * n), std::cos(0.3 * n));
    StereoFrame cellsWhole[5], cellsSplit[5];
    BiquadState::processBlock(whole, 64, band.getCoefficients(), cellsWhole);
    BiquadState::processBlock(split, 20, band.getCoefficients(), cellsSplit);
    // An empty block must leave the cells as they are, or the last 44 frames would start from the
    // wrong history.
    BiquadState::processBlock(split + 20, 0, band.getCoefficients(), cellsSplit);
    BiquadState::processBlock(split + 20, 44, band.getCoefficients(), cellsSplit);
    for (int n = 0; n < 64; ++n)
    {
        EXPECT_EQ(whole[n].lane0(), split[n].lane0());
        EXPECT_EQ(whole[n].lane1(), split[n].lane1());
    }
}

TEST(BiquadState, ResetClearsTheMemoryAndTheCache)
{
    BiquadPeakEQCoeffs band;
    band.setSampleRate(48000.0);
    BiquadState state;
    // A NaN fed into the recursion stays in the output history, so the later output equals b0 only
    // if reset() really clears it.
    state.process(StereoFrame(std::nan("")), band);
    state.reset();
    EXPECT_FALSE(state.hasCache());
    const StereoFrame out = state.process(StereoFrame(1.0), band);
    EXPECT_DOUBLE_EQ(out.lane0(), band.getCoefficients().b0);

    // No rate keeps the previous glide weight.
    state.setGlideRate(44100.0);
    state.setGlideRate(0.0);
    EXPECT_DOUBLE_EQ(state.getGlideWeight(), 0.001);
}
