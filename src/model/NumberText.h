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

    // The framework's reading of a number (0 when the text holds none), except that an exponent too large for
    // any double reads as one: the framework sums the exponent's digits in an int, which overflows on a long
    // run of them.
    static double readDouble(const juce::String& text);
    // The attribute read with readDouble, or the fallback when the element does not have it.
    static double readDoubleAttribute(const juce::XmlElement& element, juce::StringRef name, double fallback = 0.0);

    // A whole number written in plain decimal, however large; the fraction is dropped.
    static juce::String wholeNumberToText(double value);
};
