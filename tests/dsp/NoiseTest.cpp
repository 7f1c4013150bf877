/*
 * Holds the generator to an independently written recurrence, first on raw double frames through
 * processOversampled, then on float channels through processBlockLocked. The running value of each
 * lane sits in the cells from getStateCells: prepareToPlay seeds them, and prepareProcessState
 * puts the seeds back. The gain in dB scales what is added to the block, so the tests start from a
 * cleared one.
 */
#include "dsp/ElementTestTools.h"
#include "Noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The recurrence written out lane by lane.
std::vector<double> expectedSequence(double x, int length)
{
    std::vector<double> values;
    for (int i = 0; i < length; ++i)
    {
        // From x = 200/11, s is 1382.4876, the next line gives 700.3347, and the fraction kept is
        // 0.3347. The tests compare with ASSERT_EQ, so a rearrangement such as 0.5 * (x + s),
        // equal on paper, could round differently and fail.
        const double s = (x + 19.0) * (x + 19.0);
        x = 0.5 * (x - s) + s;
        x = x - std::trunc(x);
        values.push_back(x);
    }
    return values;
}
} // namespace

TEST(Noise, SequenceFollowsFromTheSeedInEachLane)
{
    Noise noise;
    noise.getGainParameter().setValue(nullptr, {}, true, 0.0); // gain 1
    noise.prepareToPlay(48000.0, 1000);
    StereoFrameBuffer block(1000);
    block.clear();
    noise.processOversampled(block, noise.getStateCells());
    const auto right = expectedSequence(200.0 / 11.0, 1000);
    const auto left = expectedSequence(1900.0 / 99.0, 1000);
    for (int k = 0; k < 1000; ++k)
    {
        ASSERT_EQ(block[k].lane0(), right[(size_t) k]) << k;
        ASSERT_EQ(block[k].lane1(), left[(size_t) k]) << k;
    }
}

TEST(Noise, ClearedStateRepeatsTheSameOutput)
{
    Noise noise;
    noise.prepareToPlay(48000.0, 256);
    juce::AudioSampleBuffer a(2, 256), b(2, 256);
    a.clear();
    b.clear();
    noise.processBlockLocked(a);
    // Without the restored seeds, b would have to start from the state that block a left behind.
    noise.prepareProcessState();
    noise.processBlockLocked(b);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 256; ++k)
            ASSERT_EQ(a.getSample(c, k), b.getSample(c, k));
}

TEST(Noise, ProcessedAsAnElementAddsTheScaledSequence)
{
    Noise noise;
    noise.getGainParameter().setValue(nullptr, {}, true, -20.0);
    noise.prepareToPlay(48000.0, 64);
    juce::AudioSampleBuffer buffer(2, 64);
    buffer.clear();
    noise.processBlockLocked(buffer);
    // The gain goes through float before it scales the doubles; leaving out that rounding would
    // break the exact comparison below.
    const double g = (double) (float) std::pow(10.0, -1.0);
    const auto left = expectedSequence(1900.0 / 99.0, 64);
    const auto right = expectedSequence(200.0 / 11.0, 64);
    for (int k = 0; k < 64; ++k)
    {
        EXPECT_EQ(buffer.getSample(0, k), (float) (g * left[(size_t) k]));
        EXPECT_EQ(buffer.getSample(1, k), (float) (g * right[(size_t) k]));
    }
}

TEST(Noise, LowestGainAddsBelowOnePicoFullScale)
{
    Noise noise;
    // -240 dB is a gain of 1e-12, and the sequence stays in [0, 1).
    noise.getGainParameter().setValue(nullptr, {}, true, -240.0);
    noise.prepareToPlay(48000.0, 512);
    StereoFrameBuffer block(512);
    block.clear();
    noise.processOversampled(block, noise.getStateCells());
    for (int k = 0; k < 512; ++k)
    {
        EXPECT_GE(block[k].lane0(), 0.0);
        EXPECT_LT(block[k].lane0(), 1e-12);
        EXPECT_LT(block[k].lane1(), 1e-12);
    }
}

TEST(Noise, EmptyBlockLeavesTheStateUnchanged)
{
    Noise noise;
    noise.prepareToPlay(48000.0, 16);
    const StereoFrame before = noise.getStateCells()[0];
    StereoFrameBuffer empty(0);
    noise.processOversampled(empty, noise.getStateCells());
    EXPECT_EQ(noise.getStateCells()[0].lane0(), before.lane0());
    EXPECT_EQ(noise.getStateCells()[0].lane1(), before.lane1());
    EXPECT_EQ(before.lane0(), 200.0 / 11.0);
    EXPECT_EQ(before.lane1(), 1900.0 / 99.0);
}
