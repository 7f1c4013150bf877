/*
 * Collects sources by walking the connections backwards; a connection without a source is skipped,
 * and a shared source appears once.
 */
#include "ModulationConnectionSource.h"

#include "ModulationConnection.h"

juce::Array<ModulationSource*> ModulationConnectionSource::getModulationSources()
{
    juce::Array<ModulationSource*> sources;
    const auto connections = getModulationConnections();
    for (int i = connections.size(); --i >= 0;)
        if (auto* s = connections.getUnchecked(i)->getSource())
            sources.addIfNotAlreadyThere(s);
    return sources;
}
