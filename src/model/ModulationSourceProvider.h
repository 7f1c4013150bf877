#pragma once

#include <JuceHeader.h>

class ModulationSource;

// Lists modulation sources, fills a menu with them and makes a source from stored XML. This program
// has no provider of its own, so each operation answers nothing by default.
class ModulationSourceProvider : public virtual juce::ChangeBroadcaster
{
public:
    ~ModulationSourceProvider() override = default;

    virtual juce::String getProviderName() { return {}; }
    virtual juce::String getProviderIconName() { return {}; }
    virtual juce::Array<ModulationSource*> getModulationSources() { return {}; }
    // The item ids are firstId + the source's index.
    virtual void addSourcesToMenu(juce::PopupMenu&, int /*firstId*/) {}
    // A new source (with a fresh identity) from a stored "source" element, or null.
    virtual ModulationSource* createSource(const juce::XmlElement&) { return nullptr; }
};
