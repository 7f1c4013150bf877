#pragma once

#include <JuceHeader.h>

class Parameter;

// The control through which the user edits a parameter. So far it only shows the parameter's text.
class ParameterSlider : public juce::Label
{
public:
    ParameterSlider(Parameter* parameter, const juce::String& nameOverride, bool showValue);
    ~ParameterSlider() override;

    Parameter* getParameter() const;
    const juce::String& getNameOverride() const { return nameOverride; }
    bool isShowingValue() const { return showValue; }

private:
    juce::WeakReference<Parameter> primary;
    juce::String nameOverride;
    bool showValue;
};
