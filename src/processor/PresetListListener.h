#pragma once

#include <JuceHeader.h>

class PresetListBase;
class ZOLTHistory;

// Receives the presets that a preset list applies.
class PresetListListener
{
public:
    virtual ~PresetListListener() = default;
    // Reads the preset into the listener when it is a stored object.
    virtual void applyPreset(PresetListBase* list, const juce::XmlElement& preset, ZOLTHistory* history, int mode);
    virtual bool wantsPresets() { return true; }
};
