#pragma once

#include <JuceHeader.h>

class Parameter;

// Text from outside (a host, a text field) on its way to a parameter's text reader.
class ParameterTextInput
{
public:
    // The reader's value for the text. Text that is not valid UTF-8 is a failed conversion, answered with the
    // parameter's current value before any reader works on the string. The parameter's own value for a
    // parameter without a reader.
    static double read(Parameter& parameter, const juce::String& text);
};
