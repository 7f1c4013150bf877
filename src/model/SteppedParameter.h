#pragma once

#include <JuceHeader.h>

#include "SimpleParameter.h"

// A whole number with one option per integer of its range, named in decimal or as a Roman numeral.
class SteppedParameter : public SimpleParameter
{
public:
    SteppedParameter(const juce::String& parameterName, int minimum, int maximum, int defaultValue, bool roman);
    ~SteppedParameter() override = default;

    // The Roman numeral of the value truncated toward zero.
    juce::String valueToText(Parameter* parameter, double value) override;
    // A Roman numeral, else the text's leading integer: "III", "iii" and "3" all read 3.
    double textToValue(Parameter* parameter, const juce::String& text) override;

    // 1994 gives "MCMXCIV" and 0 the empty text; numbers below 0 or above 3999 are written in decimal.
    static juce::String toRoman(double number);
    // Adds up the letters (upper or lower case), subtracting one that is smaller than the next; any
    // other character fails with "bad roman format". The empty text reads 0.
    static juce::Result fromRoman(const juce::String& text, juce::int64& number);

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(SteppedParameter)
};
