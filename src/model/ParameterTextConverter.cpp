#include "ParameterTextConverter.h"

#include "Parameter.h"

juce::String ParameterTextConverter::valueToText(Parameter* parameter)
{
    return parameter != nullptr ? juce::String(parameter->getValue(), 2) : juce::String();
}

juce::String ParameterTextConverter::getLabelText(Parameter* parameter)
{
    return parameter != nullptr ? parameter->getTitle() : juce::String();
}
