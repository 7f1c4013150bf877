#include <gtest/gtest.h>

#include <cmath>

#include "DefaultState.h"
#include "JackPlayer.h"
#include "LiveRig.h"
#include "StaticCurve.h"

namespace
{
constexpr double thresholdDb = -20.0, ratio = 0.75; // 4:1
constexpr double noiseGain = 1.0e-4;                // the strip's fixed noise floor, -80 dB
constexpr int rate = 48000;

} // namespace

// The strip set up through a saved default state: below the threshold the signal passes with only the noise
// floor added; a loud tone is held down by the amount the static curve gives.
TEST(LiveAudio, CompressesByTheStaticCurveAndPassesQuietSignals)
{
    LiveRig rig;
    std::string error;
    ASSERT_TRUE(rig.startServers(error)) << error;
    ASSERT_TRUE(writeDefaultState(rig.getHome(),
                                  { { "threshold", "-20.0" }, { "ratio", "0.75" }, { "attack", "0.0" },
                                    { "release", "0.0" }, { "knee", "0.0" }, { "link", "1.0" },
                                    { "makeup", "0.0" }, { "mix", "1.0" }, { "ecoMode", "1.0" },
                                    { "revision", "1.0" }, { "highpass", "0.0" }, { "ms", "0.0" },
                                    { "dry", "0.0" }, { "wet", "1.0" } },
                                  error))
        << error;
    ASSERT_TRUE(rig.startProgram(error)) << error;

    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_EQ(player.getSampleRate(), (double) rate);
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));

    // Quiet noise (for the alignment), a quiet sine, then a loud 100 Hz square wave: a constant level with a
    // sign change every 240 samples, so that the detector sees the level the static curve is defined for.
    const size_t leadIn = rate / 2, noiseEnd = leadIn + rate, sineEnd = noiseEnd + rate;
    const size_t loudEnd = sineEnd + 3 * rate, total = loudEnd + rate / 2;
    const float loud = 0.5f;
    auto left = testSignal(total, leadIn, rate, 12345u);
    auto right = testSignal(total, leadIn, rate, 67890u);
    for (size_t n = leadIn; n < noiseEnd; ++n)
    {
        left[n] *= 0.2f; // peaks of 0.05
        right[n] *= 0.2f;
    }
    for (size_t n = noiseEnd; n < sineEnd; ++n)
    {
        left[n] = 0.1f * (float) std::sin(2.0 * M_PI * 1000.0 * (double) (n - noiseEnd) / rate);
        right[n] = -left[n];
    }
    for (size_t n = sineEnd; n < loudEnd; ++n)
        left[n] = right[n] = ((n - sineEnd) / 240) % 2 == 0 ? loud : -loud;
    ASSERT_TRUE(player.playAndRecord(left, right, 90.0));

    const int offset = findOffset(left, player.recorded(0), (int) leadIn, 4096, rate / 4);
    ASSERT_GE(offset, 0);
    ASSERT_EQ(findOffset(right, player.recorded(1), (int) leadIn, 4096, rate / 4), offset);

    // Below the threshold the gain is exactly 1: the output is the input plus noise in [0, 1e-4).
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto& played = ch == 0 ? left : right;
        const auto& rec = player.recorded(ch);
        double sum = 0.0, lowest = 1.0, highest = -1.0;
        for (size_t n = leadIn; n < sineEnd; ++n)
        {
            const double d = (double) rec[n + (size_t) offset] - (double) played[n];
            sum += d;
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
        }
        const double mean = sum / (double) (sineEnd - leadIn);
        EXPECT_GE(lowest, -1.0e-8) << ch;
        EXPECT_LT(highest, noiseGain + 1.0e-7) << ch;
        EXPECT_NEAR(mean, 0.5 * noiseGain, 0.1 * noiseGain) << ch;
    }

    // The loud part, once settled (its last 1.5 s), away from the sign changes: |out| = g |in|.
    const double expected = settledGain(loud, thresholdDb, ratio);
    const double expectedDb = 20.0 * std::log10(expected);
    RecordProperty("expectedReductionDb", std::to_string(expectedDb));
    ASSERT_LT(expectedDb, -6.0);
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto& rec = player.recorded(ch);
        double sum = 0.0;
        int count = 0;
        double worst = 0.0;
        for (size_t n = loudEnd - 3 * rate / 2; n < loudEnd; ++n)
        {
            const size_t phase = (n - sineEnd) % 240;
            if (phase < 60 || phase >= 180)
                continue;
            const double gainDb = 20.0 * std::log10(std::abs((double) rec[n + (size_t) offset]) / loud);
            sum += gainDb;
            ++count;
            worst = std::max(worst, std::abs(gainDb - expectedDb));
        }
        const double measuredDb = sum / count;
        RecordProperty("measuredReductionDb" + std::to_string(ch), std::to_string(measuredDb));
        EXPECT_NEAR(measuredDb, expectedDb, 0.02) << ch;
        EXPECT_LT(worst, 0.05) << ch;
    }

    EXPECT_EQ(rig.closeProgram(30.0), 0);
}
