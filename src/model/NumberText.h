#pragma once

#include <JuceHeader.h>

// Reading numbers from what a user typed or a file holds, without the wrap-around and overflow of the
// framework's integer parsing.
class NumberText
{
public:
    // The leading number of the text (leading blanks skipped, "inf" accepted); false when the text does
    // not start with one, and then value is left alone.
    static bool readLeadingNumber(const juce::String& text, double& value);

    // The leading whole number (optional sign, then digits) as a double; 0 when there is none.
    static double readLeadingInteger(const juce::String& text);

    // A whole number written in plain decimal, however large; the fraction is dropped.
    static juce::String wholeNumberToText(double value);
};
