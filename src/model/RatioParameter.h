#pragma once

#include <JuceHeader.h>

#include "SimpleParameter.h"

// A compression ratio r:1 held as 1 - 1/r over 0..1; a wheel step moves a tenth of the range.
class RatioParameter : public SimpleParameter
{
public:
    RatioParameter(const juce::String& parameterName, double defaultValue);
    ~RatioParameter() override = default;

    // 0.75 reads "4.00:1"; the maximum reads "inf:1".
    juce::String valueToText(Parameter* parameter, double value) override;
    // "4:1" and "4" read 0.75; a text without a number keeps the current value.
    double textToValue(Parameter* parameter, const juce::String& text) override;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(RatioParameter)
};
