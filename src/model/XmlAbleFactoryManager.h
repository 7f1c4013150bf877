#pragma once

#include <JuceHeader.h>

#include "XmlAbleFactory.h"

// The process-wide registry of factories, in named groups. It owns the factories.
class XmlAbleFactoryManager : public juce::DeletedAtShutdown
{
public:
    struct Group
    {
        juce::String name;
        juce::OwnedArray<XmlAbleFactory> factories;
    };

    XmlAbleFactoryManager() = default;
    // Groups go from the last to the first, and within each its factories from the last to the first.
    ~XmlAbleFactoryManager() override;

    const juce::OwnedArray<Group>& getGroups() const { return groups; }
    // All factories in one flat list, not owning them.
    const juce::Array<XmlAbleFactory*>& getFactories() const { return factories; }

protected:
    juce::OwnedArray<Group> groups;
    juce::Array<XmlAbleFactory*> factories;
};

// The registry of the factories of one stored class.
template <typename ObjectClass>
class XmlAbleFactoryManagerT : public XmlAbleFactoryManager
{
};
