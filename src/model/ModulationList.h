#pragma once

#include <JuceHeader.h>

class ModulationConnection;
class ModulationSource;
class ModulationTarget;
class ZOLTHistory;

// The place that holds every connection and approves new ones. This program has none, so targets
// never find one.
class ModulationList : public virtual juce::ChangeBroadcaster
{
public:
    ~ModulationList() override = default;

    virtual bool approves(ModulationSource& source, ModulationTarget& target) = 0;
    // Takes the connection as a list item (appended, undoable with a history).
    virtual void addConnection(ModulationConnection* connection, ZOLTHistory* history) = 0;
    // With a history the connection goes to its trash, else it is deleted.
    virtual void removeConnection(ModulationConnection* connection, ZOLTHistory* history) = 0;
    // Targets whose stored connections found no source wait here for a later resolution.
    virtual void queue(ModulationTarget& target) = 0;
    virtual void resolveQueued() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ModulationList)
};
