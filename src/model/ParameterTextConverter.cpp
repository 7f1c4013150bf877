#include "ParameterTextConverter.h"

#include "Parameter.h"

juce::String ParameterTextConverter::valueToText(Parameter* parameter)
{
    return parameter != nullptr ? valueToText(parameter, parameter->getValue()) : juce::String();
}

juce::String ParameterTextConverter::valueToText(Parameter*, double value)
{
    return juce::String(value, 2);
}

juce::String ParameterTextConverter::getLabelText(Parameter* parameter)
{
    return parameter != nullptr ? parameter->getTitle() : juce::String();
}
