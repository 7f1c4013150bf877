#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "Parameter.h"
#include "support/TemporaryDataFolders.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
Parameter* named(MultiFXChainElement& strip, const juce::String& name)
{
    for (auto* p : strip.getParameters())
        if (p->getName() == name)
            return p;
    return nullptr;
}

// The tone's gain in dB over the last of `blocks` blocks, with the loud key on channels 3 and 4.
double toneGainDb(juce::AudioProcessor& processor, int channels, int blocks)
{
    constexpr int blockSize = 1024;
    juce::AudioBuffer<float> buffer(channels, blockSize);
    juce::MidiBuffer midi;
    double sum = 0.0, toneSum = 0.0;
    long n = 0;
    for (int b = 0; b < blocks; ++b)
    {
        sum = toneSum = 0.0;
        for (int k = 0; k < blockSize; ++k, ++n)
        {
            const float tone = 0.05f * (float) std::sin(2.0 * M_PI * 1000.0 * (double) n / 48000.0);
            const float key = (n / 240) % 2 == 0 ? 0.5f : -0.5f;
            for (int ch = 0; ch < channels; ++ch)
                buffer.setSample(ch, k, ch < 2 ? tone : key);
            toneSum += (double) tone * tone;
        }
        processor.processBlock(buffer, midi);
        for (int k = 0; k < blockSize; ++k)
            sum += (double) buffer.getSample(0, k) * buffer.getSample(0, k);
    }
    return 10.0 * std::log10(sum / toneSum);
}
} // namespace

// The layout JUCE's standalone player gives when the device has four active inputs: one main input bus of
// four channels (the side-chain bus disabled) and a stereo output. The main pair is the signal, the second
// pair the key: with "externalSC" off the key is not heard, with it on it holds the signal down.
TEST(SideChainLayout, FourDeviceInputsKeyTheStripOnlyWithExternalSideChain)
{
    TemporaryDataFolders folders;
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    processor->disableNonMainBuses();
    // The shell starts on the main pair; the second pair joins when the user ticks it.
    processor->setPlayConfigDetails(2, 2, 48000.0, 1024);
    processor->prepareToPlay(48000.0, 1024);
    toneGainDb(*processor, 2, 4);
    processor->releaseResources();
    processor->setPlayConfigDetails(4, 2, 48000.0, 1024);
    ASSERT_EQ(processor->getTotalNumInputChannels(), 4);
    ASSERT_EQ(processor->getTotalNumOutputChannels(), 2);
    processor->prepareToPlay(48000.0, 1024);
    auto* frame = dynamic_cast<MultiFxFrame*>(processor.get());
    auto* strip = dynamic_cast<MultiFxProduct*>(frame->getProduct())->getElement();
    const std::pair<const char*, double> setup[] = { { "threshold", -20.0 }, { "ratio", 0.75 }, { "attack", 0.0 },
                                                     { "release", 0.0 },     { "knee", 0.0 },   { "link", 1.0 },
                                                     { "ecoMode", 1.0 },     { "revision", 1.0 } };
    for (auto& [name, value] : setup)
        named(*strip, name)->setValue(nullptr, {}, true, value);
    EXPECT_FALSE(named(*strip, "externalSC")->isDisplayOnly());

    const double offDb = toneGainDb(*processor, 4, 40);
    EXPECT_NEAR(offDb, 0.0, 0.5);
    named(*strip, "externalSC")->setValue(nullptr, {}, true, 1.0);
    const double onDb = toneGainDb(*processor, 4, 40);
    EXPECT_LT(onDb, -6.0);
    named(*strip, "externalSC")->setValue(nullptr, {}, true, 0.0);
    EXPECT_NEAR(toneGainDb(*processor, 4, 40), 0.0, 0.5);
}
