#pragma once

#include <JuceHeader.h>

#include "SimpleNamableObject.h"

class ParameterOptionHandler;

// One named choice of a parameter: its name is the display text and the text that selects it.
class ParameterOption : public SimpleNamableObject
{
public:
    ParameterOption(const juce::String& optionName, ParameterOptionHandler* handler, void* data, double value);
    ParameterOption(const juce::String& optionName, const juce::String& iconName, double value);
    ~ParameterOption() override = default;

    double getValue() const { return value; }
    juce::String getIconName() const { return iconName; }
    void* getData() const { return data; }
    ParameterOptionHandler* getHandler() const { return handler; }

private:
    juce::String iconName;
    double value = 0.0;
    void* data = nullptr;
    ParameterOptionHandler* handler = nullptr;
};
