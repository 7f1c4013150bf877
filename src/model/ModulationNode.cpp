/*
 * Passes flags on to the connections and sizes the sample buffer. The restricted flag is kept in
 * the node as well, while highlighting lives in the connections alone.
 */
#include "ModulationNode.h"

#include "ModulationConnection.h"

juce::String ModulationNode::getOwnerName()
{
    if (auto* o = owner.get())
        return o->getName();
    return getName();
}

void ModulationNode::setRestricted(bool shouldBeRestricted)
{
    restricted = shouldBeRestricted;
    for (int i = connections.size(); --i >= 0;)
        connections.getUnchecked(i)->setRestricted(shouldBeRestricted);
}

void ModulationNode::setConnectionsHighlighted(bool shouldBeHighlighted)
{
    for (int i = connections.size(); --i >= 0;)
        connections.getUnchecked(i)->setHighlighted(shouldBeHighlighted);
}

bool ModulationNode::hasHighlightedConnection() const
{
    for (int i = connections.size(); --i >= 0;)
        if (connections.getUnchecked(i)->isHighlighted())
            return true;
    return false;
}

void ModulationNode::setNumModulationSamples(int numSamples)
{
    numSamples = juce::jmax(0, numSamples);
    // Only growth allocates, which zeroes the block and drops the old samples. Counts of 512, then
    // 256, then 400 allocate once, and the later two leave the old content in place.
    if (numSamples > modulationCapacity)
    {
        modulationSamples.allocate((size_t) numSamples, true);
        modulationCapacity = numSamples;
    }
    numModulationSamples = numSamples;
}
