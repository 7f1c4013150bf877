/*
 * Exercises the whole strip through its public calls: extreme rates and signals, non-finite input,
 * allocation during processing, stored output and unusable sample rates. Most tests set the
 * parameters, prepare the strip, push a four-channel signal through it and check the first two
 * output channels. They share stress() for a demanding setting, makeSignal() for extreme inputs
 * and finiteAndBounded() for the verdict, with 4.0 as the largest magnitude allowed. A strip keeps
 * its state between runs, so the order of runs inside a test matters.
 */
#include "dsp/BrevaltoDrive.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

using namespace brevaltodrive;

namespace
{
// A setting that compresses hard and runs every optional path: mid/side, high-pass, the classic voicing
// (whose 6 kHz band must stay stable at low internal rates) and driven saturation.
void stress(Brevalto& s)
{
    set(s.getThreshold(), -30.0);
    set(s.getRatio(), 0.9);
    set(s.getMakeup(), 6.0);
    set(s.getMs(), 1.0);
    set(s.getHighpass(), 300.0);
    set(s.getHeadroom(), -12.0);
    set(s.getExternalSC(), 1.0);
}

// Fills all four channels with the same samples, so the side chain sees what the main input sees.
// A kind not matched below, such as "silence", leaves zeros.
Signal makeSignal(const char* kind, size_t n)
{
    Signal s(4, std::vector<float>(n, 0.0f));
    const juce::String k(kind);
    for (size_t i = 0; i < n; ++i)
    {
        float v = 0.0f;
        // The square wave has a period of 100 samples: 0 to 49 are 1, 50 to 99 are -1.
        if (k == "square")
            v = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
        else if (k == "dc")
            v = 1.0f;
        else if (k == "denormal")
            v = (i % 2 == 0 ? 1.0f : -1.0f) * 1.0e-40f * (float) (1 + i % 7);
        for (auto& channel : s)
            channel[i] = v;
    }
    return s;
}

// Stops at the first bad sample, searching channel 0 before channel 1. The index goes to where,
// which is left untouched on success, and the channel is not reported.
bool finiteAndBounded(const Signal& out, float bound, size_t& where)
{
    for (size_t c = 0; c < 2; ++c)
        for (size_t i = 0; i < out[c].size(); ++i)
            if (! std::isfinite(out[c][i]) || std::abs(out[c][i]) > bound)
            {
                where = i;
                return false;
            }
    return true;
}
} // namespace

TEST(Brevalto, EveryRateAndOversamplingKeepsTheOutputFiniteAndBounded)
{
    // Five rates, two filter types and seven stage counts make 70 strips, each prepared for its
    // own combination.
    for (double rate : { 8000.0, 44100.0, 96000.0, 192000.0, 384000.0 })
        for (int type : { MultiOverSampler::polyphase, MultiOverSampler::linearPhase })
            for (int stages = 0; stages <= 6; ++stages)
            {
                Brevalto strip;
                stress(strip);
                prepare(strip, rate, 256, stages, type);
                ASSERT_TRUE(std::isfinite(strip.getRate()));
                // The four signals run through the same strip without a new preparation, so each
                // starts from the state the one before left behind. The denormal input thus
                // follows a full-scale constant one.
                for (const char* kind : { "silence", "square", "dc", "denormal" })
                {
                    const Signal out = elementtest::run(strip, makeSignal(kind, 1024), { 256, 17 });
                    // The message below is built only after a failure, when where already holds
                    // the index of the bad sample.
                    size_t where = 0;
                    EXPECT_TRUE(finiteAndBounded(out, 4.0f, where))
                        << kind << " at " << rate << " Hz, stages " << stages << ", type " << type << ", sample "
                        << where << ": " << out[0][where] << " " << out[1][where];
                }
            }
}

TEST(Brevalto, ANonFiniteInputRecoversAtTheNextPreparation)
{
    // Covers no oversampling and both filter types, as each has filter memory of its own that a
    // NaN could stay in.
    for (const auto& os : { std::pair<int, int> { 0, MultiOverSampler::polyphase },
                            std::pair<int, int> { 2, MultiOverSampler::linearPhase },
                            std::pair<int, int> { 4, MultiOverSampler::polyphase } })
    {
        SCOPED_TRACE(testing::Message() << "stages " << os.first << ", type " << os.second);
        Brevalto strip;
        stress(strip);
        set(strip.getRevision(), 3.0);
        prepare(strip, 48000.0, 128, os.first, os.second);
        Signal bad = testSignal(512, 48000.0);
        // The bad values go to both main channels and to channel 2, which belongs to the side
        // chain that stress() switches on, so both paths are hit.
        bad[0][10] = std::numeric_limits<float>::quiet_NaN();
        bad[1][20] = std::numeric_limits<float>::infinity();
        bad[2][30] = -std::numeric_limits<float>::infinity();
        elementtest::run(strip, bad, { 128 });

        // The output of the bad run is ignored. Only this call separates it from the clean signal,
        // whose output must be usable from sample 0 on, without any settling time.
        strip.prepareToPlay(48000.0, 128);
        const Signal out = elementtest::run(strip, testSignal(2048, 48000.0), { 128 });
        size_t where = 0;
        EXPECT_TRUE(finiteAndBounded(out, 4.0f, where)) << "sample " << where;
    }
}

// One NaN or infinite input sample must not latch the output: once the block that carried it and the latency
// have passed, every output sample is finite again, without a new preparation.
TEST(Brevalto, ANonFiniteInputIsForgottenAfterOneBlockAndTheLatency)
{
    struct Oversampling
    {
        const char* name;
        int stages, type;
    };
    const Oversampling oversamplings[] = { { "x1", 0, MultiOverSampler::polyphase },
                                           { "x4 linear phase", 2, MultiOverSampler::linearPhase },
                                           { "x16 polyphase", 4, MultiOverSampler::polyphase } };
    struct Mix
    {
        const char* name;
        double dry, wet;
        bool compressing;
    };
    // With dry 1 and wet 0 the bad sample reaches the output through the dry path, while the
    // compressing case also drives the detector and its feedback.
    const Mix mixes[] = { { "defaults", 0.0, 1.0, false }, { "dry 1, wet 0", 1.0, 0.0, false },
                          { "compressing", 0.0, 1.0, true } };
    const float bad[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity() };
    const int block = 128;

    for (const auto& os : oversamplings)
        for (const auto& m : mixes)
            for (float value : bad)
            {
                SCOPED_TRACE(testing::Message() << os.name << ", " << m.name << ", input " << value);
                Brevalto strip;
                if (m.compressing)
                    stress(strip);
                set(strip.getDryParameter(), m.dry);
                set(strip.getWetParameter(), m.wet);
                prepare(strip, 48000.0, block, os.stages, os.type);

                Signal in = testSignal((size_t) block * 10, 48000.0);
                // The sample falls at 3 * 128 + 50 = 434, inside the fourth block, and is written
                // to all four channels.
                const size_t hit = (size_t) block * 3 + 50;
                for (auto& channel : in)
                    channel[hit] = value;
                const Signal out = elementtest::run(strip, in, { block });

                // Checking starts at 434 + 128 = 562 plus the latency. The signal has 1280
                // samples, so the latency must stay below 718 for the loop to check anything; a
                // longer oversampling filter may need a longer signal.
                const size_t from = hit + (size_t) block + (size_t) strip.getLatencySamples();
                for (size_t c = 0; c < 2; ++c)
                    for (size_t i = from; i < out[c].size(); ++i)
                        ASSERT_TRUE(std::isfinite(out[c][i]) && std::abs(out[c][i]) <= 4.0f)
                            << "channel " << c << ", sample " << i << ": " << out[c][i];
            }
}

TEST(Brevalto, NoAllocationOnTheAudioSideAfterPrepareWhateverTheSettings)
{
    for (int type : { MultiOverSampler::polyphase, MultiOverSampler::linearPhase })
    {
        Brevalto strip;
        prepare(strip, 44100.0, 512, 2, type);
        // Settings change on the message thread between blocks.
        const std::vector<std::function<void()>> edits = {
            [&] { stress(strip); },
            [&] { set(strip.getExternalSC(), 0.0); set(strip.getRevision(), 2.0); },
            [&] { set(strip.getAttack(), 0.7); set(strip.getRelease(), 0.3); set(strip.getScListen(), 1.0); },
            [&] { set(strip.getExternalSC(), 1.0); set(strip.getMonoParameter(), 1.0); },
            [&] { set(strip.getMonoParameter(), 0.0); set(strip.getEcoMode(), 1.0); },
        };
        // Taken before any edit, so that the comparison at the end covers each switch of the
        // external side chain.
        const StereoFrame* sideChainStorage = strip.getOversampledBuffer(1).getData();
        juce::AudioSampleBuffer buffer(4, 512);
        size_t next = 0;
        for (int n : { 512, 1, 100, 37, 512, 512, 3, 512 })
        {
            edits[next++ % edits.size()]();
            // The last argument lets the buffer keep its memory when it shrinks, and no block is
            // larger than the 512 samples prepared for.
            buffer.setSize(4, n, false, false, true);
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < n; ++k)
                    buffer.setSample(c, k, (float) std::sin(0.01 * (k + 1) * (c + 1)));
            // The counter starts only after the edit and the filling of the buffer, so what those
            // allocate is not counted.
            AllocationCounter counter;
            strip.processBlockLocked(buffer);
            EXPECT_EQ(counter.getCount(), 0) << "type " << type << ", block " << n;
        }
        EXPECT_EQ(strip.getOversampledBuffer(1).getData(), sideChainStorage); // "externalSC" moved nothing
    }
}

// A fixed signal through a handful of settings, compared with the output stored in
// tests/dsp/data/brevalto_golden.txt. After an intended change of the sound, regenerate the file by
// running this test once with HALVORK_REGENERATE_GOLDEN=1 in the environment, and commit it.
TEST(Brevalto, GoldenOutputOfAFixedSignal)
{
    struct Setting
    {
        const char* name;
        int stages, type;
        std::function<void(Brevalto&)> set;
    };
    // Lines in the stored file are matched to these entries by position, then by name. The names
    // must contain no spaces, because each line is split at spaces and its first token is taken as
    // the name.
    const Setting settings[] = {
        { "defaults", 0, MultiOverSampler::polyphase, [](Brevalto&) {} },
        { "ms-dark-x4-iir", 2, MultiOverSampler::polyphase,
          [](Brevalto& s) { set(s.getThreshold(), -24.0); set(s.getRatio(), 0.8); set(s.getMs(), 1.0);
                            set(s.getRevision(), 2.0); set(s.getAttack(), 0.1); set(s.getRelease(), 0.05); } },
        { "sidechain-hp-x2-fir", 1, MultiOverSampler::linearPhase,
          [](Brevalto& s) { set(s.getThreshold(), -20.0); set(s.getRatio(), 0.9); set(s.getExternalSC(), 1.0);
                            set(s.getHighpass(), 200.0); set(s.getLink(), 0.2); } },
        { "listen-soft-driven-x1", 0, MultiOverSampler::polyphase,
          [](Brevalto& s) { set(s.getThreshold(), -6.0); set(s.getScListen(), 1.0); set(s.getRevision(), 3.0);
                            set(s.getHeadroom(), -6.0); } },
        { "parallel-x8-fir", 3, MultiOverSampler::linearPhase,
          [](Brevalto& s) { set(s.getThreshold(), -35.0); set(s.getRatio(), 1.0); set(s.getMakeup(), 12.0);
                            set(s.getMix(), 0.5); set(s.getKnee(), 0.6); set(s.getLink(), 0.0); set(s.getEcoMode(), 1.0); } },
    };
    // Every 16th sample of both channels is kept: 4096 / 16 = 256 frames, or 512 numbers after the
    // name. Changing either value calls for a regenerated file.
    const size_t n = 4096, stride = 16;
    const auto file = juce::File(HALVORK_TEST_DATA_DIR).getChildFile("brevalto_golden.txt");
    // Only the presence of the variable counts, so setting it to 0 also rewrites the file.
    const bool regenerate = std::getenv("HALVORK_REGENERATE_GOLDEN") != nullptr;

    juce::StringArray lines;
    for (const auto& s : settings)
    {
        Brevalto strip;
        s.set(strip);
        prepare(strip, 48000.0, 256, s.stages, s.type);
        const Signal out = elementtest::run(strip, testSignal(n, 48000.0), { 256, 100 });
        juce::String line(s.name);
        // Nine significant digits are enough to restore a float exactly, so the text adds no error
        // to the comparison.
        for (size_t i = 0; i < n; i += stride)
            line << " " << juce::String::formatted("%.9g %.9g", out[0][i], out[1][i]);
        lines.add(line);
    }

    if (regenerate)
    {
        ASSERT_TRUE(file.replaceWithText(lines.joinIntoString("\n") + "\n"));
        // A rewriting run is reported as skipped, not passed, because nothing was compared.
        GTEST_SKIP() << "rewrote " << file.getFullPathName();
    }
    juce::StringArray stored;
    stored.addLines(file.loadFileAsString());
    stored.removeEmptyStrings();
    // A file that cannot be read loads as empty text, so it fails here with its path instead of
    // passing with nothing compared.
    ASSERT_EQ(stored.size(), lines.size()) << file.getFullPathName();
    for (int i = 0; i < lines.size(); ++i)
    {
        juce::StringArray want, got;
        want.addTokens(stored[i], " ", "");
        got.addTokens(lines[i], " ", "");
        // Equal token counts are required before the loop indexes both lists with the same k.
        ASSERT_EQ(want.size(), got.size());
        ASSERT_EQ(want[0], got[0]);
        for (int k = 1; k < want.size(); ++k)
            ASSERT_NEAR(want[k].getDoubleValue(), got[k].getDoubleValue(), 1e-6) << got[0] << " value " << k;
    }
}

TEST(Brevalto, RatesAnnouncedOutsideThePreparedRangeKeepTheCoefficientsUsable)
{
    Brevalto strip;
    set(strip.getThreshold(), -20.0);
    set(strip.getRatio(), 0.8);
    set(strip.getHighpass(), 200.0);
    prepare(strip, 44100.0, 128);

    // A low internal rate holds the 6 kHz voicing band at 0.45 of it.
    strip.overSamplingChanged(10000.0);
    // 0.45 * 10000 is 4500 Hz, below the band's 6000 Hz, so the limit applies and W0 is 2 pi *
    // 0.45, about 2.827.
    EXPECT_DOUBLE_EQ(strip.getKernel().voicingBands[0].getW0(), 2.0 * 3.14159265358979323846 * 0.45);
    // Must be a copy: the strip's coefficients are compared with it after further rate changes.
    const auto classic = strip.getKernel().voicingBands[0].getCoefficients();

    // A rate of 0 or less, as before any preparation, leaves every coefficient finite and the audio too.
    for (double rate : { 0.0, -48000.0 })
    {
        strip.overSamplingChanged(rate);
        const auto& c = strip.getKernel().voicingBands[0].getCoefficients();
        // Exact equality is meant: an unusable rate must leave the band as the 10 kHz call set it,
        // not merely close to it.
        EXPECT_EQ(c.b0, classic.b0);
        EXPECT_EQ(c.a1, classic.a1);
        EXPECT_TRUE(std::isfinite(strip.getKernel().smoother.getAttackWeight()));
        EXPECT_TRUE(std::isfinite(strip.getKernel().voicing.getGlideWeight()));
        juce::AudioSampleBuffer buffer(4, 128);
        for (int c2 = 0; c2 < 4; ++c2)
            for (int k = 0; k < 128; ++k)
                buffer.setSample(c2, k, (float) std::sin(0.05 * k));
        // The strip is not prepared again between the two rates, so the second block also runs on
        // the state left by the first.
        strip.processBlockLocked(buffer);
        for (int k = 0; k < 128; ++k)
            ASSERT_TRUE(std::isfinite(buffer.getSample(0, k)) && std::abs(buffer.getSample(0, k)) <= 4.0f) << rate;
    }
}
