#pragma once

#include <JuceHeader.h>

#include <memory>
#include <string>
#include <vector>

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
