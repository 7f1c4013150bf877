#pragma once

#include <JuceHeader.h>

#include "ModulationSourceProvider.h"

class ModulationConnection;

// What an element publishes of the connections of its parameters (none in this program).
class ModulationConnectionSource : public ModulationSourceProvider
{
public:
    ~ModulationConnectionSource() override = default;

    // The distinct sources of the connections, from the last connection to the first.
    juce::Array<ModulationSource*> getModulationSources() override;
    virtual juce::Array<ModulationConnection*> getModulationConnections() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ModulationConnectionSource)
};
