#pragma once

#include <JuceHeader.h>

// An object that can build a component that explains it.
class HelpCompSource
{
public:
    // A new component, owned by the caller.
    virtual std::unique_ptr<juce::Component> createHelpComponent() = 0;
    virtual ~HelpCompSource() = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(HelpCompSource)
};
