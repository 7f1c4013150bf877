#pragma once

#include <JuceHeader.h>

#include "Preset.h"

class PresetListBase;

// Makes presets of the current state for a preset list.
class PresetSource
{
public:
    virtual ~PresetSource() = default;
    // A new preset of the current state; the caller owns it.
    virtual std::unique_ptr<Preset> createPreset(PresetListBase* list, int mode) = 0;
    virtual juce::String getPresetName() { return {}; }
};
