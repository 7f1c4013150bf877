#pragma once

#include <JuceHeader.h>

class ModulationConnection;
class ModulationTarget;

// Something that can drive parameters (an envelope, a host value). This program has no source.
class ModulationSource
{
public:
    virtual ~ModulationSource() = default;

    // The identity as stored in a connection's "sourceid".
    virtual juce::String getSourceId() = 0;
    // A new connection to the target with the index, or null; the caller owns it.
    virtual ModulationConnection* createConnection(ModulationTarget& target, int index) = 0;
};
