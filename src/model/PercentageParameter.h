#pragma once

#include <JuceHeader.h>

#include "SimpleParameter.h"

// A fraction shown as a percentage (1 is 100 %); a wheel step moves a tenth of the range.
class PercentageParameter : public SimpleParameter
{
public:
    // The default comes before the bounds.
    PercentageParameter(const juce::String& parameterName, double defaultValue, double minimum, double maximum);
    ~PercentageParameter() override = default;

    // 0.5 reads "50.00%".
    juce::String valueToText(Parameter* parameter, double value) override;
    // "40 %" and "40" read 0.4; a text without a number keeps the current value.
    double textToValue(Parameter* parameter, const juce::String& text) override;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(PercentageParameter)
};
