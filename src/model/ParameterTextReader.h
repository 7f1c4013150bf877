#pragma once

#include <JuceHeader.h>

class Parameter;

// Reads a value from text. The answer is not yet clamped or rounded: setValue does that.
class ParameterTextReader
{
public:
    virtual double textToValue(Parameter* parameter, const juce::String& text) = 0;
    virtual ~ParameterTextReader() = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ParameterTextReader)
};
