#pragma once

#include <JuceHeader.h>

#include "PresetListBase.h"

// A preset list whose presets are of the given class; a list starts with the factory's "init.xml" as its
// current preset when there is one.
template <class PresetType>
class PresetList : public PresetListBase
{
public:
    PresetList() { loadInitPreset(); }
    explicit PresetList(Product* product) : PresetListBase(product) { loadInitPreset(); }
    PresetList(const juce::String& type, const juce::String& subFolder, const juce::String& category = {})
        : PresetListBase(type, subFolder, category)
    {
        loadInitPreset();
    }

    std::unique_ptr<Preset> createPresetFromFile(const juce::File& file) override
    {
        return std::make_unique<PresetType>(file);
    }
    std::unique_ptr<Preset> createPresetFromXml(const juce::XmlElement& element) override
    {
        return std::make_unique<PresetType>(element);
    }
};
