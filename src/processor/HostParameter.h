#pragma once

#include <JuceHeader.h>

class Parameter;

// What the host sees of one parameter of "pluginParameters": its normalised value, set without undo.
// The link is weak and cleared by the frame before the parameters' owner goes, so a late host call finds
// nothing instead of a deleted parameter.
class HostParameter : public juce::AudioProcessorParameter
{
public:
    explicit HostParameter(Parameter* parameterToWrap);

    Parameter* getParameter() const { return parameter.get(); }
    void unlink() { parameter = nullptr; }

    float getValue() const override;
    void setValue(float newValue) override;
    float getDefaultValue() const override;
    juce::String getName(int maximumStringLength) const override;
    juce::String getLabel() const override { return {}; }
    juce::String getText(float normalisedValue, int maximumStringLength) const override;
    float getValueForText(const juce::String& text) const override;
    bool isAutomatable() const override;

private:
    juce::WeakReference<Parameter> parameter;
};
