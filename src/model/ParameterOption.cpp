#include "ParameterOption.h"

ParameterOption::ParameterOption(const juce::String& optionName, ParameterOptionHandler* h, void* d, double v)
    : value(v), data(d), handler(h)
{
    setName(optionName);
}

ParameterOption::ParameterOption(const juce::String& optionName, const juce::String& icon, double v)
    : iconName(icon), value(v)
{
    setName(optionName);
}
