#pragma once

#include <JuceHeader.h>

// An object that makes its own editor component.
class UISource : public virtual juce::ChangeBroadcaster
{
public:
    ~UISource() override = default;
    // A new component for this object; the caller owns it. May be null.
    virtual std::unique_ptr<juce::Component> createComponent() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(UISource)
};
