#pragma once

#include <JuceHeader.h>

class Parameter;

// Turns a parameter's value into text and names the parameter. Every parameter is its own converter.
class ParameterTextConverter
{
public:
    // The parameter's current value as text.
    juce::String valueToText(Parameter* parameter);
    // The given value of the parameter as text (the value need not be the one it holds): by default the
    // value with 2 decimals.
    virtual juce::String valueToText(Parameter* parameter, double value);
    // The parameter's title.
    virtual juce::String getLabelText(Parameter* parameter);
    virtual ~ParameterTextConverter() = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ParameterTextConverter)
};
