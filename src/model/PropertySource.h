#pragma once

#include <JuceHeader.h>

// An object that contributes a section of settings to a property panel.
class PropertySource
{
public:
    virtual ~PropertySource() = default;
    virtual juce::String getPropertySectionName() { return "properties"; }
    // The caller takes ownership of the components.
    virtual juce::Array<juce::PropertyComponent*> getPropertyComponents() { return {}; }
    virtual void addPropertiesToPanel(juce::PropertyPanel& panel);

    // Adds the components as one open section at the end of the panel; nothing for an empty array.
    static void addPropertySection(juce::PropertyPanel& panel, const juce::Array<juce::PropertyComponent*>& components,
                                   const juce::String& sectionName);
};
