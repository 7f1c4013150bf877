#pragma once

#include <JuceHeader.h>

#include "ModulationConnectionSource.h"

class ModulationConnection;

// The rows of the modulation connections of one source, shown among an element's context editors.
// Rebuilt only when the set of connections changes.
class ContextModulationConnectionsListGUI : public juce::ChangeListener, public juce::Component
{
public:
    explicit ContextModulationConnectionsListGUI(ModulationConnectionSource* source);
    ~ContextModulationConnectionsListGUI() override;

    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void resized() override;

    int getNumRows() const { return rows.size(); }

private:
    juce::ChangeBroadcaster* broadcasterOf(ModulationConnectionSource* s) const;

    juce::WeakReference<ModulationConnectionSource> source;
    juce::OwnedArray<juce::Component> rows;
    juce::Array<ModulationConnection*> shown;
};
