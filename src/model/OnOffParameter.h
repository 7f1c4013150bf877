#pragma once

#include <JuceHeader.h>

#include "SimpleParameter.h"

// A two-state switch over 0..1 with the options "off" and "on".
class OnOffParameter : public SimpleParameter
{
public:
    OnOffParameter(const juce::String& parameterName, bool defaultOn);
    ~OnOffParameter() override = default;

    bool isOn() const { return getValue() > 0.0; }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(OnOffParameter)
};
