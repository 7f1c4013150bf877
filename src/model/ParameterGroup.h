#pragma once

#include <JuceHeader.h>

// Tells the parameter controls below a component whether to show their value readouts.
class ParameterGroup
{
public:
    virtual ~ParameterGroup() = default;
    virtual bool areReadoutsShown() { return false; }

    // The first group among the component's parents (not the component itself), else a default group
    // that shows no readouts.
    static ParameterGroup& findFor(juce::Component* component);
};
