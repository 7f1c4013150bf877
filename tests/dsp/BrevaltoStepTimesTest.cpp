#include "BrevaltoKernel.h"
#include "DefaultSkinLayout.h"
#include "dsp/BrevaltoDrive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace brevaltodrive;

namespace
{
constexpr double rate = 48000.0;

// The gain reduction a tone step meets, sample by sample, at the strip's defaults apart from the four
// settings: the reduction the strip applies (from the gain it keeps for the next sample), in dB.
struct StepResponse
{
    double settled = 0.0;     // the mean reduction over the tone's last 100 ms
    double attackTime = 0.0;  // from the tone's start to 63 % of the settled reduction
    double releaseTime = 0.0; // from its end until 63 % of the reduction is gone
};

StepResponse measureStep(double thresholdDb, double ratioToOne, double attack, double release)
{
    Brevalto strip;
    set(strip.getThreshold(), thresholdDb);
    set(strip.getRatio(), 1.0 - 1.0 / ratioToOne);
    set(strip.getAttack(), attack);
    set(strip.getRelease(), release);
    prepare(strip, rate, 1);

    // 100 ms of silence, 1 s of a 1 kHz sine at 0 dBFS in both channels, then 1 s of silence.
    const int quiet = (int) (0.1 * rate), tone = (int) rate, after = (int) rate;
    std::vector<double> reduction;
    juce::AudioSampleBuffer buffer(4, 1);
    for (int i = 0; i < quiet + tone + after; ++i)
    {
        const bool on = i >= quiet && i < quiet + tone;
        const float x = on ? (float) std::sin(2.0 * juce::MathConstants<double>::pi * 1000.0 * (i - quiet) / rate) : 0.0f;
        buffer.clear();
        buffer.setSample(0, 0, x);
        buffer.setSample(1, 0, x);
        strip.processBlockLocked(buffer);
        reduction.push_back(-20.0 * std::log10(strip.getStateCells()[BrevaltoKernel::gainCell].lane1()));
    }

    StepResponse r;
    const int lastPart = (int) (0.1 * rate);
    r.settled = std::accumulate(reduction.begin() + quiet + tone - lastPart, reduction.begin() + quiet + tone, 0.0) / lastPart;
    for (int i = quiet; i < quiet + tone; ++i)
        if (reduction[(size_t) i] >= 0.63 * r.settled)
        {
            r.attackTime = (i - quiet + 1) / rate;
            break;
        }
    const double atEnd = reduction[(size_t) (quiet + tone - 1)];
    for (int i = quiet + tone; i < (int) reduction.size(); ++i)
        if (reduction[(size_t) i] <= 0.37 * atEnd)
        {
            r.releaseTime = (i - quiet - tone + 1) / rate;
            break;
        }
    return r;
}
} // namespace

// The help text of a key in the product's shipped help file (the line after its header), and the help the
// default skin gives the comp of the same parameter.
juce::String shippedHelp(const juce::String& key)
{
    const auto file = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                          .getParentDirectory()
                          .getChildFile("ZOLT/Halvork/help.txt");
    juce::StringArray lines;
    lines.addLines(file.loadFileAsString());
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith("#" + key + "/"))
            return lines[i + 1];
    return {};
}

juce::String skinHelp(const juce::String& id)
{
    const DefaultSkinLayout layout;
    const auto* c = layout.findControl(id);
    return c != nullptr ? c->help : juce::String();
}

// The figures the help of attack, release and ratio quotes, measured on the strip: a 1 kHz tone at 0 dBFS,
// 20 dB over a threshold of -20 dB at 4:1, with attack and release at 0, 50 and 100 %. The strip's own
// detector makes them (its timing follows the material), not the knobs' nominal time constants.
TEST(BrevaltoStepTimes, TheHelpQuotesTheStepTimesAndReductionsOfAToneStep)
{
    struct Case
    {
        double setting;                  // attack and release, 0..1
        double attackMs, releaseMs;      // as the help states them; 0: "under 1 ms"
        const char *attackText, *releaseText;
    };
    const Case cases[] = {
        { 0.0, 0.0, 0.0, "under 1 ms at 0%", "under 1 ms at 0%" },
        { 0.5, 3.0, 45.0, "3 ms at 50%", "45 ms at 50%" },
        { 1.0, 6.0, 100.0, "6 ms at 100%", "100 ms at 100%" },
    };
    std::printf("attack/release  attack (ms)  release (ms)  reduction at 4:1 (dB)  at 1000000:1 (dB)\n");
    double leastAtFour = 1e9, mostAtFour = 0.0, mostAtTop = 0.0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.setting);
        const auto r = measureStep(-20.0, 4.0, c.setting, c.setting);
        const auto top = measureStep(-20.0, 1.0e6, c.setting, c.setting);
        std::printf("%12.0f %%  %11.2f  %12.2f  %21.2f  %17.2f\n", c.setting * 100.0, r.attackTime * 1000.0,
                    r.releaseTime * 1000.0, r.settled, top.settled);
        // "under 1 ms", or the figure within a fifth.
        if (c.attackMs == 0.0)
            EXPECT_LT(r.attackTime * 1000.0, 1.0);
        else
            EXPECT_NEAR(r.attackTime * 1000.0, c.attackMs, 0.2 * c.attackMs);
        if (c.releaseMs == 0.0)
            EXPECT_LT(r.releaseTime * 1000.0, 1.0);
        else
            EXPECT_NEAR(r.releaseTime * 1000.0, c.releaseMs, 0.2 * c.releaseMs);
        for (const auto& help : { shippedHelp("Attack"), skinHelp("attack") })
            EXPECT_TRUE(help.contains(c.attackText)) << help;
        for (const auto& help : { shippedHelp("Release"), skinHelp("release") })
            EXPECT_TRUE(help.contains(c.releaseText)) << help;
        leastAtFour = std::min(leastAtFour, r.settled);
        mostAtFour = std::max(mostAtFour, r.settled);
        mostAtTop = std::max(mostAtTop, top.settled);
    }
    // "20 dB over loses 8-11 dB at 4:1, 14 dB at most": the figures rounded.
    EXPECT_EQ(std::round(leastAtFour), 8.0);
    EXPECT_EQ(std::round(mostAtFour), 11.0);
    EXPECT_EQ(std::round(mostAtTop), 14.0);
    for (const auto& help : { shippedHelp("Ratio"), skinHelp("ratio") })
        EXPECT_TRUE(help.contains("20 dB over loses 8-11 dB at 4:1, 14 dB at most")) << help;
}
