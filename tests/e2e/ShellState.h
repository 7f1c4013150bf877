#pragma once

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LiveRig.h"
#include "MultiFxFrame.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

// The program's processor, made in process from the same library as the standalone.
inline std::unique_ptr<MultiFxFrame> makeProcessor()
{
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    if (dynamic_cast<MultiFxFrame*>(processor.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<MultiFxFrame>(static_cast<MultiFxFrame*>(processor.release()));
}

// The strip of a processor, or null.
inline MultiFXChainElement* stripOf(MultiFxFrame* processor)
{
    auto* product = processor != nullptr ? processor->getMultiFxProduct() : nullptr;
    return product != nullptr ? product->getElement() : nullptr;
}

inline std::vector<float> hostValues(juce::AudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* p : processor.getParameters())
        values.push_back(p->getValue());
    return values;
}

// The processor state that the shell keeps under "filterState" in its settings file; empty when there is none.
inline juce::MemoryBlock savedState(const std::string& settingsFile)
{
    juce::MemoryBlock state;
    if (auto settings = juce::parseXML(juce::File(settingsFile)))
        for (auto* value : settings->getChildWithTagNameIterator("VALUE"))
            if (value->getStringAttribute("name") == "filterState")
                state.fromBase64Encoding(value->getStringAttribute("val"));
    return state;
}

// What the preset bar keeps in a saved session: the file it last loaded and the name it shows (empty when the
// state holds no preset list, or the list no preset).
struct KeptPreset
{
    bool found = false;
    juce::File lastFile;
    juce::String presetName;
};

inline KeptPreset keptPreset(const juce::MemoryBlock& state)
{
    KeptPreset kept;
    const auto xml = juce::AudioProcessor::getXmlFromBinary(state.getData(), (int) state.getSize());
    const auto* list = xml != nullptr ? xml->getChildByName("presetlistbase") : nullptr;
    if (list == nullptr)
        return kept;
    kept.found = true;
    kept.lastFile = juce::File(list->getStringAttribute("lastfile"));
    if (const auto* preset = list->getFirstChildElement())
        kept.presetName = preset->getStringAttribute("presetName");
    return kept;
}

// A processor made from a saved state, whose host parameters must hold `expected`.
inline std::unique_ptr<MultiFxFrame> expectRestoredValues(const juce::MemoryBlock& state, const std::vector<float>& expected)
{
    auto restored = makeProcessor();
    restored->setStateInformation(state.getData(), (int) state.getSize());
    const auto values = hostValues(*restored);
    EXPECT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size() && i < expected.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1.0e-6f) << "host parameter " << i;
    return restored;
}

// Starts the rig's servers and the program with that processor state, as the shell saved it.
inline ::testing::AssertionResult startWithState(LiveRig& rig, const juce::MemoryBlock& state)
{
    std::string error;
    if (! rig.startServers(error))
        return ::testing::AssertionFailure() << error;
    rig.extraSettings["filterState"] = state.toBase64Encoding().toStdString();
    if (! rig.startProgram(error))
        return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
}

// The latency the program reports with that state at the rig's rate and period, from the same code in process.
inline int reportedLatency(const juce::MemoryBlock& state)
{
    auto reference = makeProcessor();
    reference->setStateInformation(state.getData(), (int) state.getSize());
    reference->setRateAndBufferSizeDetails(48000.0, 1024);
    reference->prepareToPlay(48000.0, 1024);
    return reference->getLatencySamples();
}
