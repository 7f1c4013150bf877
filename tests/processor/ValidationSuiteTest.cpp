#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "support/CoveringDesign.h"
#include "support/ProcessorPlayer.h"
#include "support/ValidationRig.h"

using namespace ValidationRig;

// The processor made by the plug-in entry, driven the way hosts and plug-in validators drive it.

namespace
{
// The settings the pairwise design combines: rate, block size, ratio, filter type, minimum rate, rendering,
// "mono", "ms", "externalSC", power, compensation and layout.
const std::vector<int> designLevels { 7, 4, 7, 2, 3, 3, 2, 2, 2, 2, 2, 4 };

const double standardRates[] = { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0, 384000.0 };
const int blockSizes[] = { 1, 7, 32, 64, 511, 512, 1024, 4096, 8192 };

// The strip's noise floor: its noise source adds between 0 and 10^(-80/20) to every sample; the oversampling
// filters' ripple may lift single samples a little above that.
constexpr double noiseGain = 1.0e-4;
constexpr float noiseFloorPeak = 1.5e-4f;
// With the defaults the strip passes its input on (gain 1, near-linear saturation) plus the noise floor.
constexpr float defaultTransparency = 2.5e-4f;

struct Stats
{
    long long nonFinite = 0, subnormal = 0;
    float peak = 0.0f;
    double sumSquares = 0.0;
    long long count = 0;
    double rms() const { return count > 0 ? std::sqrt(sumSquares / (double) count) : 0.0; }
};

Stats statsOf(const juce::AudioBuffer<float>& b, int numChannels, int from = 0)
{
    Stats s;
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = from; i < b.getNumSamples(); ++i)
        {
            const float v = b.getSample(ch, i);
            if (! std::isfinite(v))
            {
                ++s.nonFinite;
                continue;
            }
            if (v != 0.0f && std::abs(v) < FLT_MIN)
                ++s.subnormal;
            s.peak = std::max(s.peak, std::abs(v));
            s.sumSquares += (double) v * v;
            ++s.count;
        }
    return s;
}

// The largest difference between out[ch][i] and in[ch][i - delay] (zero before the start).
float delayedDifference(const juce::AudioBuffer<float>& out, const juce::AudioBuffer<float>& in, int numChannels,
                        int delay)
{
    float worst = 0.0f;
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < out.getNumSamples(); ++i)
        {
            const float expected = i >= delay ? in.getSample(ch, i - delay) : 0.0f;
            worst = std::max(worst, std::abs(out.getSample(ch, i) - expected));
        }
    return worst;
}

juce::AudioBuffer<float> noiseSignal(juce::AudioProcessor& p, int length, std::mt19937& rng, float amplitude = 0.5f)
{
    juce::AudioBuffer<float> b(blockChannels(p), length);
    fillNoise(b, rng, amplitude);
    return b;
}

juce::AudioBuffer<float> silence(juce::AudioProcessor& p, int length)
{
    juce::AudioBuffer<float> b(blockChannels(p), length);
    b.clear();
    return b;
}

juce::AudioBuffer<float> subnormalSignal(juce::AudioProcessor& p, int length, std::mt19937& rng)
{
    juce::AudioBuffer<float> b(blockChannels(p), length);
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < length; ++i)
            b.setSample(ch, i, (rng() % 2 ? 1.0f : -1.0f) * FLT_MIN * (float) (1 + rng() % 1000) / 1024.0f);
    return b;
}

// A few oversampling set-ups: none, linear phase x4, polyphase (x2 or x8).
struct Oversampling
{
    int ratio, type;
};

Settings withOversampling(Oversampling o, int blockSize)
{
    Settings s;
    s.ratio = o.ratio;
    s.filterType = o.type;
    s.blockSize = blockSize;
    return s;
}

// Every setting must be reachable; what is not is named.
#define ASSERT_ALL_SET(missing) ASSERT_TRUE((missing).isEmpty()) << (missing).joinIntoString(", ")
} // namespace

TEST(ValidationDesign, EveryPairOfSettingsMeetsInFewRows)
{
    const auto& levels = designLevels;
    const CoveringDesign design(levels, seedFor("ValidationDesign.EveryPairOfSettingsMeetsInFewRows"));
    long long full = 1;
    for (int l : levels)
        full *= l;
    EXPECT_TRUE(CoveringDesign::coversAllPairs(levels, design.getRows()));
    EXPECT_LE((long long) design.getRows().size(), 70) << "of " << full;
    for (const auto& row : design.getRows())
        for (size_t f = 0; f < levels.size(); ++f)
            ASSERT_TRUE(row[f] >= 0 && row[f] < levels[f]);

    // The same levels and seed give the same rows; the check itself sees a missing pair.
    EXPECT_EQ(CoveringDesign(levels, 7).getRows(), CoveringDesign(levels, 7).getRows());
    EXPECT_FALSE(CoveringDesign::coversAllPairs({ 2, 2 }, { { 0, 0 }, { 0, 1 }, { 1, 0 } }));
    EXPECT_TRUE(CoveringDesign::coversAllPairs({ 2, 2 }, { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } }));
}

TEST(ValidationRates, EveryRateAndBlockSizeWithDefaultSettings)
{
    std::mt19937 rng(seedFor("ValidationRates.EveryRateAndBlockSizeWithDefaultSettings"));
    for (double rate : standardRates)
    {
        auto processor = createProcessor();
        for (int block : blockSizes)
        {
            SCOPED_TRACE(juce::String(rate) + " Hz, block " + juce::String(block));
            prepare(*processor, rate, block);
            const int outs = processor->getTotalNumOutputChannels();
            // Whole blocks and a short one at the end.
            const auto input = noiseSignal(*processor, 3 * block + (block > 1 ? block / 2 : 0), rng);
            const auto run = playSignal(*processor, input, { block });
            const auto stats = statsOf(run.output, outs);
            EXPECT_EQ(stats.nonFinite, 0);
            // At these rates the defaults do not oversample: the output is the input plus the noise floor.
            EXPECT_EQ(processor->getLatencySamples(), 0);
            EXPECT_LE(delayedDifference(run.output, input, outs, 0), defaultTransparency);
            EXPECT_EQ(run.allocations, 0);
            processor->releaseResources();
        }
    }
}

TEST(ValidationRates, OddRatesWithVariableBlocks)
{
    std::mt19937 rng(seedFor("ValidationRates.OddRatesWithVariableBlocks"));
    for (double rate : { 1234.5678, 1234567.8 })
    {
        SCOPED_TRACE(juce::String(rate) + " Hz");
        auto processor = createProcessor();
        prepare(*processor, rate, 1024);
        const auto input = noiseSignal(*processor, 8192, rng);
        const auto run = playSignal(*processor, input, { 1, 1024, 7, 300, 64, 1000 });
        const auto stats = statsOf(run.output, processor->getTotalNumOutputChannels());
        EXPECT_EQ(stats.nonFinite, 0);
        EXPECT_LE(stats.peak, 4.0f);
        EXPECT_EQ(run.allocations, 0);
        processor->releaseResources();
        // Prepared again after the release, it still plays.
        prepare(*processor, rate, 512);
        const auto again = playSignal(*processor, input, { 512 });
        EXPECT_EQ(statsOf(again.output, processor->getTotalNumOutputChannels()).nonFinite, 0);
        processor->releaseResources();
    }
}

TEST(ValidationRates, BlocksSmallerAndLargerThanPreparedMatchSteadyBlocks)
{
    std::mt19937 rng(seedFor("ValidationRates.BlocksSmallerAndLargerThanPreparedMatchSteadyBlocks"));
    for (const Oversampling c : { Oversampling { 0, 1 }, Oversampling { 2, 1 }, Oversampling { 3, 0 } })
    {
        auto s = withOversampling(c, 8192);
        SCOPED_TRACE(s.describe());
        auto reference = createProcessor();
        const auto missing = applySettings(*reference, s);
        ASSERT_ALL_SET(missing);
        const auto input = noiseSignal(*reference, 32768, rng);
        const auto expected = playSignal(*reference, input, { 64 });

        s.blockSize = 512;
        auto processor = createProcessor();
        applySettings(*processor, s);
        const auto run = playSignal(*processor, input, { 1, 7, 0, 513, 8192, 32, 4096, 511, 1024, 512, 64, 3000 });
        float worst = 0.0f;
        for (int ch = 0; ch < processor->getTotalNumOutputChannels(); ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                worst = std::max(worst, std::abs(run.output.getSample(ch, i) - expected.output.getSample(ch, i)));
        EXPECT_LE(worst, 1.0e-6f);
        EXPECT_EQ(statsOf(run.output, 2).nonFinite, 0);
    }
}

namespace
{
// Not oversampled, the strip's defaults pass the input on: each output channel carries its own input channel,
// or with "mono" the first one.
void expectTransparent(const juce::AudioBuffer<float>& out, const juce::AudioBuffer<float>& in, int outs, bool mono)
{
    float worst = 0.0f;
    for (int ch = 0; ch < outs; ++ch)
        for (int i = 0; i < out.getNumSamples(); ++i)
            worst = std::max(worst, std::abs(out.getSample(ch, i) - in.getSample(mono ? 0 : ch, i)));
    EXPECT_LE(worst, defaultTransparency);
}
} // namespace

// A host that reconfigures one processor through every layout, preparing it again each time.
TEST(ValidationRates, LayoutsChangedOnOneProcessor)
{
    std::mt19937 rng(seedFor("ValidationRates.LayoutsChangedOnOneProcessor"));
    auto processor = createProcessor();
    for (int round = 0; round < 2; ++round)
        for (const auto& layout : layouts)
        {
            SCOPED_TRACE(juce::String(layout.mainIn) + "+" + juce::String(layout.sideChainIn) + "/"
                         + juce::String(layout.out));
            processor->releaseResources();
            ASSERT_TRUE(setLayout(*processor, layout));
            prepare(*processor, 48000.0, 256);
            EXPECT_EQ(processor->getTotalNumInputChannels(), layout.totalIn());
            EXPECT_EQ(processor->getTotalNumOutputChannels(), layout.out);
            const auto input = noiseSignal(*processor, 2048, rng);
            const auto run = playSignal(*processor, input, { 256, 100 });
            EXPECT_EQ(run.allocations, 0);
            EXPECT_LE(delayedDifference(run.output, input, layout.out, 0), defaultTransparency);
        }
}

namespace
{
const double designRates[] = { 44100.0, 48000.0, 96000.0, 22050.0, 192000.0, 88200.0, 384000.0 };
const int designBlocks[] = { 64, 511, 4096, 1 };
const double designMinRates[] = { 20000.0, 100000.0, 1000000.0 };

Settings settingsOfRow(const std::vector<int>& row)
{
    Settings s;
    s.sampleRate = designRates[row[0]];
    s.blockSize = designBlocks[row[1]];
    s.ratio = row[2];
    s.filterType = row[3];
    s.minRate = designMinRates[row[4]];
    s.render = row[5];
    s.mono = row[6] != 0;
    s.ms = row[7] != 0;
    s.externalSC = row[8] != 0;
    s.power = row[9] == 0;
    s.compensate = row[10] != 0;
    s.layout = row[11];
    return s;
}

// Runs the check on a new processor with the settings of each row of the pairwise design of these levels.
template <typename Check>
void forEachPair(const std::vector<int>& levels, std::uint32_t seed, Check&& check)
{
    const CoveringDesign design(levels, seed);
    EXPECT_TRUE(CoveringDesign::coversAllPairs(levels, design.getRows()));
    std::mt19937 rng(seed);
    for (const auto& row : design.getRows())
    {
        const auto s = settingsOfRow(row);
        SCOPED_TRACE(s.describe());
        auto processor = createProcessor();
        const auto missing = applySettings(*processor, s);
        ASSERT_ALL_SET(missing);
        check(s, *processor, rng);
    }
}
} // namespace

// Every oversampling setting and type, real time and offline, with every switch and layout, in pairs.
TEST(ValidationSettings, EveryPairOfSettingsPlaysSafely)
{
    forEachPair(designLevels, seedFor("ValidationSettings.EveryPairOfSettingsPlaysSafely"),
                [](const Settings& s, juce::AudioProcessor& p, std::mt19937& rng) {
        auto* processor = &p;
        const int outs = processor->getTotalNumOutputChannels();
        const int latency = processor->getLatencySamples();
        // Short signals at the high internal rates, so that the whole design stays quick.
        const int length = s.sampleRate * (1 << s.ratio) > 2.0e6 ? 2048 : 6000;
        const std::vector<int> blocks { s.blockSize };

        const auto noise = noiseSignal(*processor, length, rng);
        const auto played = playSignal(*processor, noise, blocks);
        const auto loud = statsOf(played.output, outs);
        EXPECT_EQ(loud.nonFinite, 0);
        EXPECT_LE(loud.peak, 4.0f);
        EXPECT_EQ(played.allocations, 0);
        if (! s.power)
        {
            // Bypassed: the input itself, held back by the latency while compensating.
            EXPECT_EQ(delayedDifference(played.output, noise, outs, s.compensate ? latency : 0), 0.0f);
        }
        else if (findElement(*processor)->getActiveOverSampler().getEffective().getFactor() == 1)
        {
            expectTransparent(played.output, noise, outs, s.mono);
        }

        // The first half of the silence still carries the noise's tail through the filters and delay line.
        const auto quiet = playSignal(*processor, silence(*processor, length), blocks);
        EXPECT_EQ(statsOf(quiet.output, outs).nonFinite, 0);
        const auto floor = statsOf(quiet.output, outs, length / 2);
        if (s.power)
        {
            EXPECT_LE(floor.peak, noiseFloorPeak);
            // The noise lies in [0, nG): its level is about half of nG, whatever the filters.
            EXPECT_GT(floor.rms(), 0.3 * noiseGain) << "no noise floor";
            EXPECT_LT(floor.rms(), 0.75 * noiseGain);
        }
        else
        {
            EXPECT_EQ(floor.peak, 0.0f);
        }
        EXPECT_EQ(quiet.allocations, 0);

        if (s.power)
        {
            const auto tiny = playSignal(*processor, subnormalSignal(*processor, length, rng), blocks);
            const auto stats = statsOf(tiny.output, outs);
            EXPECT_EQ(stats.subnormal, 0);
            EXPECT_EQ(stats.nonFinite, 0);
        }
    });
}

namespace
{
// Plays an impulse and expects it at the reported latency (the element's), with linear phase's symmetric
// response, and bypassed with compensation unchanged at the same delay.
void expectImpulseAtLatency(juce::AudioProcessor& processor, double sampleRate, int blockSize)
{
    const int latency = processor.getLatencySamples();
    auto* frame = asFrame(processor);
    EXPECT_EQ(latency, findElement(processor)->getLatencySamples());

    const int at = 300;
    auto impulse = silence(processor, 2048);
    for (int ch = 0; ch < processor.getTotalNumInputChannels(); ++ch)
        impulse.setSample(ch, at, 0.5f);
    frame->power.setValue(nullptr, {}, true, 1.0);
    const auto run = playSignal(processor, impulse, { blockSize });
    for (int ch = 0; ch < processor.getTotalNumOutputChannels(); ++ch)
    {
        int peakAt = 0;
        for (int i = 0; i < run.output.getNumSamples(); ++i)
            if (std::abs(run.output.getSample(ch, i)) > std::abs(run.output.getSample(ch, peakAt)))
                peakAt = i;
        EXPECT_EQ(peakAt - at, latency) << "channel " << ch;
        // The filters pass up to 21.5 kHz (less at low rates): that share of the impulse comes out, and
        // linear phase keeps the response symmetric about its peak.
        const float pass = (float) std::min(43000.0 / sampleRate, 0.98);
        EXPECT_GT(run.output.getSample(ch, peakAt), 0.5f * pass * 0.8f) << "channel " << ch;
        float asymmetry = 0.0f;
        for (int k = 1; k < 48 && peakAt + k < run.output.getNumSamples(); ++k)
            asymmetry = std::max(asymmetry, std::abs(run.output.getSample(ch, peakAt - k)
                                                     - run.output.getSample(ch, peakAt + k)));
        EXPECT_LE(asymmetry, 1.0e-3f) << "channel " << ch;
    }

    frame->power.setValue(nullptr, {}, true, 0.0);
    const auto bypassed = playSignal(processor, impulse, { blockSize });
    EXPECT_EQ(delayedDifference(bypassed.output, impulse, processor.getTotalNumOutputChannels(), latency), 0.0f);
    frame->power.setValue(nullptr, {}, true, 1.0);
}
} // namespace

// Without oversampling, every rate, block size, rendering mode, switch and layout, in pairs: the defaults
// pass the input on.
TEST(ValidationSettings, WithoutOversamplingThePairsAreTransparent)
{
    // The design's factors with ratio x1, minimum rate 20000 and power on only.
    auto levels = designLevels;
    levels[2] = levels[3] = levels[4] = levels[9] = 1;
    forEachPair(levels, seedFor("ValidationSettings.WithoutOversamplingThePairsAreTransparent"),
                [](const Settings& s, juce::AudioProcessor& processor, std::mt19937& rng) {
        EXPECT_EQ(processor.getLatencySamples(), 0);
        const auto noise = noiseSignal(processor, 3000, rng);
        const auto played = playSignal(processor, noise, { s.blockSize });
        expectTransparent(played.output, noise, processor.getTotalNumOutputChannels(), s.mono);
        EXPECT_EQ(played.allocations, 0);
    });
}

// Linear phase holds the signal back by exactly the latency the processor reports, at every ratio.
TEST(ValidationLatency, ReportedLatencyIsTheMeasuredImpulseDelay)
{
    seedFor("ValidationLatency.ReportedLatencyIsTheMeasuredImpulseDelay");
    std::vector<Settings> cases;
    for (double rate : { 44100.0, 96000.0 })
        for (int ratio = 0; ratio <= 6; ++ratio)
            for (double minRate : { 20000.0, 100000.0 })
                for (int render : { 0, 2 })
                {
                    Settings s;
                    s.sampleRate = rate;
                    s.ratio = ratio;
                    s.minRate = minRate;
                    s.render = render;
                    s.blockSize = 256;
                    cases.push_back(s);
                }
    Settings odd;
    odd.sampleRate = 1234.5678;
    cases.push_back(odd);

    for (const auto& s : cases)
    {
        SCOPED_TRACE(s.describe());
        auto processor = createProcessor();
        const auto missing = applySettings(*processor, s);
        ASSERT_ALL_SET(missing);
        expectImpulseAtLatency(*processor, s.sampleRate, s.blockSize);
        // Back to real time (x1 for the offline cases), and prepared again at another rate without a release.
        processor->setNonRealtime(false);
        expectImpulseAtLatency(*processor, s.sampleRate, s.blockSize);
        prepare(*processor, 48000.0, 300);
        expectImpulseAtLatency(*processor, 48000.0, 300);
    }
}

// One NaN or infinite sample in the device input, also at dry 1 and wet 0: once that block and the latency
// have passed, the output is finite again, without a new preparation.
TEST(ValidationSignals, ANonFiniteInputSampleIsForgottenAfterOneBlockAndTheLatency)
{
    std::mt19937 rng(seedFor("ValidationSignals.ANonFiniteInputSampleIsForgottenAfterOneBlockAndTheLatency"));
    for (const Oversampling c : { Oversampling { 0, 0 }, Oversampling { 2, 1 }, Oversampling { 4, 0 } })
        for (const float value : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
            for (const bool dryOnly : { false, true })
            {
                const auto s = withOversampling(c, 256);
                SCOPED_TRACE(s.describe() + (dryOnly ? ", dry 1, wet 0, " : ", ") + juce::String(value));
                auto processor = createProcessor();
                const auto missing = applySettings(*processor, s);
                ASSERT_ALL_SET(missing);
                if (dryOnly)
                {
                    findElementParameter(*processor, "dry")->setValue(nullptr, {}, true, 1.0);
                    findElementParameter(*processor, "wet")->setValue(nullptr, {}, true, 0.0);
                }
                auto input = noiseSignal(*processor, 4096, rng);
                const int hit = 3 * 256 + 17;
                for (int ch = 0; ch < input.getNumChannels(); ++ch)
                    input.setSample(ch, hit, value);
                const auto run = playSignal(*processor, input, { 256 });
                const auto after = statsOf(run.output, processor->getTotalNumOutputChannels(),
                                           hit + 256 + processor->getLatencySamples());
                EXPECT_EQ(after.nonFinite, 0);
                EXPECT_LE(after.peak, 4.0f);
                EXPECT_GT(after.peak, 0.1f) << "the signal passes again";
            }
}

// Offline with its own settings, then "sync" switched on (and off again) from the interface: the latency the
// host is told follows at once and is what the processing does.
TEST(ValidationLatency, SwitchingSyncOfflineKeepsTheReportedLatencyTrue)
{
    seedFor("ValidationLatency.SwitchingSyncOfflineKeepsTheReportedLatencyTrue");
    Settings s;
    s.render = 2; // offline, not following the real-time oversampler (which stays at x1)
    s.ratio = 2;
    s.filterType = MultiOverSampler::linearPhase;
    s.blockSize = 256;
    auto processor = createProcessor();
    ASSERT_ALL_SET(applySettings(*processor, s));
    EXPECT_EQ(processor->getLatencySamples(), 48);
    expectImpulseAtLatency(*processor, s.sampleRate, s.blockSize);

    auto* frame = asFrame(*processor);
    auto& sync = findElement(*processor)->getOfflineOverSampler().getSyncParameter();
    for (const double on : { 1.0, 0.0 })
    {
        SCOPED_TRACE(on != 0.0 ? "sync on" : "sync off");
        {
            const juce::ScopedLock sl(frame->getLock());
            sync.setValue(nullptr, {}, true, on);
        }
        EXPECT_EQ(processor->getLatencySamples(), on != 0.0 ? 0 : 48);
        expectImpulseAtLatency(*processor, s.sampleRate, s.blockSize);
    }
}

// A host moving every parameter at random every 32 samples; then back at the defaults the strip is
// transparent again, so nothing latched.
TEST(ValidationAutomation, EveryHostParameterEvery32Samples)
{
    std::mt19937 rng(seedFor("ValidationAutomation.EveryHostParameterEvery32Samples"));
    for (const Oversampling c : { Oversampling { 0, 1 }, Oversampling { 2, 1 }, Oversampling { 1, 0 } })
    {
        const auto s = withOversampling(c, 32);
        SCOPED_TRACE(s.describe());
        auto processor = createProcessor();
        const auto missing = applySettings(*processor, s);
        ASSERT_ALL_SET(missing);
        const int outs = processor->getTotalNumOutputChannels();
        ProcessorPlayer player(*processor);
        juce::AudioBuffer<float> block(blockChannels(*processor), 32);
        Stats worst;
        for (int b = 0; b < 1500; ++b)
        {
            randomiseHostParameters(*processor, rng);
            fillNoise(block, rng, 0.5f);
            player.processBlock(block);
            const auto stats = statsOf(block, outs);
            worst.nonFinite += stats.nonFinite;
            worst.peak = std::max(worst.peak, stats.peak);
        }
        EXPECT_EQ(worst.nonFinite, 0);
        // The compressor never amplifies beyond its make-up gain, at most +50 dB (316.2); the oversampling
        // filters may overshoot on noise, by less than a factor 2.
        EXPECT_LE(worst.peak, 0.5f * 316.3f * 2.0f);

        for (auto* p : processor->getParameters())
            p->setValueNotifyingHost(p->getDefaultValue());
        const auto input = noiseSignal(*processor, 8192, rng);
        const auto run = playSignal(*processor, input, { 32 });
        // The first half still carries the loud automation's tail through the filters.
        const auto settledStats = statsOf(run.output, outs, 4096);
        EXPECT_EQ(settledStats.nonFinite, 0);
        EXPECT_LE(settledStats.peak, 4.0f);
        if (c.ratio == 0)
        {
            juce::AudioBuffer<float> settled(input.getNumChannels(), 4096), settledIn(input.getNumChannels(), 4096);
            for (int ch = 0; ch < input.getNumChannels(); ++ch)
            {
                settled.copyFrom(ch, 0, run.output, ch, 4096, 4096);
                settledIn.copyFrom(ch, 0, input, ch, 4096, 4096);
            }
            EXPECT_LE(delayedDifference(settled, settledIn, outs, 0), defaultTransparency);
        }
        EXPECT_EQ(statsOf(run.output, outs).nonFinite, 0);
    }
}

TEST(ValidationAutomation, ParameterTextReadAndWrittenBack)
{
    std::mt19937 rng(seedFor("ValidationAutomation.ParameterTextReadAndWrittenBack"));
    auto processor = createProcessor();
    for (auto* p : processor->getParameters())
    {
        SCOPED_TRACE(p->getName(100).toStdString());
        EXPECT_TRUE(p->getName(100).isNotEmpty());
        const float d = p->getDefaultValue();
        EXPECT_TRUE(d >= 0.0f && d <= 1.0f);
        for (float edge : { 0.0f, 1.0f })
        {
            p->setValueNotifyingHost(edge);
            EXPECT_EQ(p->getValue(), edge);
        }
        for (int i = 0; i < 25; ++i)
        {
            p->setValueNotifyingHost((float) (rng() % 1000001u) / 1000000.0f);
            const float v = p->getValue();
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
            const auto text = p->getText(v, 1024);
            EXPECT_TRUE(text.isNotEmpty());
            // Away and back through the text: the same text again, and the value within what the text shows.
            p->setValueNotifyingHost(v < 0.5f ? 1.0f : 0.0f);
            p->setValueNotifyingHost(p->getValueForText(text));
            EXPECT_EQ(p->getText(p->getValue(), 1024), text) << "value " << v;
        }
        // Texts no conversion knows, and values beyond the range, leave a value inside it.
        for (const char* text : { "", "abc", "-", "1e400", "-1e400", "nan", "inf", "MMMMMMMMMMMMMMMMMMMMMMMM", "x64" })
        {
            const float v = p->getValueForText(text);
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << "\"" << text << "\" reads as " << v;
        }
        p->setValueNotifyingHost(1.5f);
        EXPECT_EQ(p->getValue(), 1.0f);
        p->setValueNotifyingHost(-0.5f);
        EXPECT_EQ(p->getValue(), 0.0f);

        p->setValueNotifyingHost(d);
        EXPECT_FLOAT_EQ(p->getValue(), d);
    }
}

namespace
{
juce::MemoryBlock stateOfRandomProcessor(std::mt19937& rng, std::unique_ptr<juce::AudioProcessor>& processor)
{
    processor = createProcessor();
    randomiseHostParameters(*processor, rng);
    randomiseStoredSettings(*processor, rng);
    return getState(*processor);
}

} // namespace

TEST(ValidationState, SecondRoundTripGivesTheSameBytes)
{
    std::mt19937 rng(seedFor("ValidationState.SecondRoundTripGivesTheSameBytes"));
    std::unique_ptr<juce::AudioProcessor> first;
    const auto state1 = stateOfRandomProcessor(rng, first);
    ASSERT_GT(state1.getSize(), 8u);

    // Restored while prepared, as a host does: the reported latency follows the restored oversampling.
    auto second = createProcessor();
    prepare(*second, 44100.0, 512);
    second->setStateInformation(state1.getData(), (int) state1.getSize());
    EXPECT_EQ(second->getLatencySamples(), findElement(*second)->getLatencySamples());
    EXPECT_EQ(hostParameterValues(*second), hostParameterValues(*first));
    EXPECT_EQ(storedSettings(*second), storedSettings(*first));
    const auto state2 = getState(*second);

    auto third = createProcessor();
    third->setStateInformation(state2.getData(), (int) state2.getSize());
    const auto state3 = getState(*third);
    EXPECT_TRUE(state3 == state2) << state2.toString() << "\n---\n" << state3.toString();
    EXPECT_EQ(hostParameterValues(*third), hostParameterValues(*first));
    EXPECT_EQ(storedSettings(*third), storedSettings(*first));
}

TEST(ValidationState, RandomAndTruncatedBlobsChangeNothing)
{
    std::mt19937 rng(seedFor("ValidationState.RandomAndTruncatedBlobsChangeNothing"));
    std::unique_ptr<juce::AudioProcessor> processor, other;
    const auto before = stateOfRandomProcessor(rng, processor);
    const auto values = hostParameterValues(*processor);
    const auto settings = storedSettings(*processor);
    const auto foreign = stateOfRandomProcessor(rng, other);

    std::vector<juce::MemoryBlock> blobs;
    blobs.emplace_back();
    for (int i = 0; i < 40; ++i)
    {
        juce::MemoryBlock b((size_t) (rng() % 600u));
        for (size_t k = 0; k < b.getSize(); ++k)
            b[k] = (char) (rng() & 0xff);
        // Half of them with the binary-XML magic number, so that the parse itself is exercised.
        if (i % 2 == 0 && b.getSize() >= 8 && foreign.getSize() >= 4)
            b.copyFrom(foreign.getData(), 0, 4);
        blobs.push_back(b);
    }
    if (foreign.getSize() > 8)
    {
        const auto text = juce::String::fromUTF8((const char*) foreign.getData() + 8, (int) foreign.getSize() - 9);
        for (int i = 0; i < 40; ++i)
        {
            // Cut short as it stands, and cut short with a header that agrees with the cut.
            const size_t cut = 1 + rng() % (foreign.getSize() - 2);
            blobs.emplace_back(foreign.getData(), cut);
            const auto part = text.substring(0, (int) (rng() % (unsigned) juce::jmax(1, text.length() - 1)));
            juce::MemoryBlock b;
            juce::MemoryOutputStream out(b, false);
            out.writeInt(*(const int*) foreign.getData());
            out.writeInt((int) part.getNumBytesAsUTF8() + 1);
            out << part;
            out.writeByte(0);
            out.flush();
            blobs.push_back(b);
        }
    }

    for (size_t i = 0; i < blobs.size(); ++i)
    {
        SCOPED_TRACE("blob " + std::to_string(i) + " of " + std::to_string(blobs[i].getSize()) + " bytes");
        processor->setStateInformation(blobs[i].getData(), (int) blobs[i].getSize());
        EXPECT_EQ(hostParameterValues(*processor), values);
        EXPECT_EQ(storedSettings(*processor), settings);
        EXPECT_TRUE(getState(*processor) == before);
    }
}
