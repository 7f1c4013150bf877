/*
 * Runs the saturation element through processOversampled, which changes the block in place and
 * keeps its filter memory in the element's state cells. The rate behind the coefficients is fixed
 * by prepareToPlay and includes the oversampling factor, while type and mix are set as parameters
 * before the block is processed. Expected values come from a scalar version of the stage that
 * starts from zero state, so each case uses a new element.
 */
#include "dsp/ElementTestTools.h"
#include "Saturation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The lanes differ in frequency and phase: lane 0 starts at 0 and lane 1 at the full amplitude, so
// the first frame already exercises the stage.
StereoFrameBuffer sineBlock(int length, double amplitude)
{
    StereoFrameBuffer b(length);
    for (int k = 0; k < length; ++k)
        b[k] = StereoFrame::fromLanes(amplitude * std::sin(0.05 * k), amplitude * std::cos(0.031 * k));
    return b;
}

// The stage written out for one lane: DC-free square, soft limit and smoothing, DC-free sum.
std::vector<double> expectedStage(const std::vector<double>& x, double fs, int type, double mix)
{
    // The pole and k depend on the rate so that their time constants in seconds stay put. At
    // 192000 Hz the pole is 0.99977 and k for type 1 is 0.02297.
    const double pole = 1.0 - 44.1 / fs;
    const double k = type == 1 ? 4410.0 / fs : 1.0;
    const double g = std::pow(mix, 5.0);
    double qPrev = 0, y1 = 0, s = 0, wPrev = 0, y2 = 0;
    std::vector<double> out;
    for (double v : x)
    {
        const double q = v * v;
        y1 = pole * y1 + (q - qPrev);
        qPrev = q;
        // A first sample of 0.9 at mix 0.8 gives q = y1 = 0.81 and z = 0.32768 * 0.81 = 0.2654.
        // With type 2, s is then 0.2654 / 1.2654 = 0.2097, and the output is 1.1097.
        const double z = g * y1;
        s = (1.0 - k) * s + k * z / (std::abs(z) + 1.0);
        const double w = v + s;
        y2 = pole * y2 + (w - wPrev);
        wPrev = w;
        out.push_back(y2);
    }
    return out;
}
} // namespace

TEST(Saturation, InactiveSettingsLeaveTheBlockUntouched)
{
    struct Setting
    {
        double type, mix;
    };
    for (const Setting s : { Setting { 1.0, 0.0 }, Setting { 0.0, 0.7 }, Setting { 3.0, 0.7 } })
    {
        Saturation sat;
        sat.prepareToPlay(48000.0, 256);
        sat.getTypeParameter().setValue(nullptr, {}, true, s.type);
        sat.getMixParameter().setValue(nullptr, {}, true, s.mix);
        auto block = sineBlock(256, 0.8);
        // Built a second time because processing overwrites its block.
        const auto original = sineBlock(256, 0.8);
        sat.processOversampled(block, sat.getStateCells());
        for (int k = 0; k < 256; ++k)
        {
            ASSERT_EQ(block[k].lane0(), original[k].lane0());
            ASSERT_EQ(block[k].lane1(), original[k].lane1());
        }
    }
}

TEST(Saturation, ProcessesAtTheOversampledRateAsSpecifiedPerLane)
{
    for (int type : { 1, 2 })
    {
        Saturation sat;
        // Has to precede prepareToPlay, which works out the rate: the setting 2 gives a factor of
        // 4, so 512 host frames become the 2048 of the block below.
        elementtest::setOverSampling(sat.getRealtimeOverSampler(), 2, MultiOverSampler::polyphase);
        sat.prepareToPlay(48000.0, 512);
        ASSERT_EQ(sat.getRate(), 4 * 48000.0);
        sat.getTypeParameter().setValue(nullptr, {}, true, (double) type);
        sat.getMixParameter().setValue(nullptr, {}, true, 0.8);
        auto block = sineBlock(2048, 0.9);
        // The input lane is copied out now, since processOversampled replaces it with the result.
        std::vector<double> lane1;
        for (int k = 0; k < 2048; ++k)
            lane1.push_back(block[k].lane1());
        const auto expected = expectedStage(lane1, 4 * 48000.0, type, 0.8);
        sat.processOversampled(block, sat.getStateCells());
        for (int k = 0; k < 2048; ++k)
            ASSERT_NEAR(block[k].lane1(), expected[(size_t) k], 1e-12) << k;
    }
}

TEST(Saturation, ConstantInputSettlesToZero)
{
    Saturation sat;
    sat.prepareToPlay(48000.0, 48000);
    // The type keeps its default, which must be an active one: with an inactive type the block
    // would stay at 0.5.
    sat.getMixParameter().setValue(nullptr, {}, true, 1.0);
    StereoFrameBuffer block(48000);
    for (int k = 0; k < 48000; ++k)
        block[k] = StereoFrame(0.5);
    sat.processOversampled(block, sat.getStateCells());
    EXPECT_LT(std::abs(block[47999].lane0()), 1e-3);
    EXPECT_LT(std::abs(block[47999].lane1()), 1e-3);
}

TEST(Saturation, TypeFourProcessesLikeAgressive)
{
    // Two elements, because a second run on the same one would start from the filter memory of the
    // first.
    Saturation two, four;
    for (auto* s : { &two, &four })
    {
        s->prepareToPlay(48000.0, 512);
        s->getMixParameter().setValue(nullptr, {}, true, 1.0);
    }
    two.getTypeParameter().setValue(nullptr, {}, true, 2.0);
    four.getTypeParameter().setValue(nullptr, {}, true, 4.0);
    auto a = sineBlock(512, 1.0), b = sineBlock(512, 1.0);
    two.processOversampled(a, two.getStateCells());
    four.processOversampled(b, four.getStateCells());
    for (int k = 0; k < 512; ++k)
        ASSERT_EQ(a[k].lane0(), b[k].lane0());
}

TEST(Saturation, ParametersAreListedAsThresholdTypeMix)
{
    Saturation sat;
    auto list = sat.getParameters();
    // An ASSERT, so that a shorter list ends the test before the entries are indexed.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0]->getName(), "threshold");
    EXPECT_EQ(list[1]->getName(), "type");
    EXPECT_EQ(list[2]->getName(), "mix");
    EXPECT_EQ(sat.getTypeParameter().getNumOptions(), 3);
    EXPECT_EQ(sat.getTypeName(), "saturation");
}
