#pragma once

#include <JuceHeader.h>

// Something with a name that the user sees. The broadcaster is shared with the identity and list classes.
class NamedObject : public virtual juce::ChangeBroadcaster
{
public:
    virtual juce::String getName() = 0;
    ~NamedObject() override = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(NamedObject)
};
