#include "NumberText.h"

#include <cmath>
#include <cstdio>

bool NumberText::readLeadingNumber(const juce::String& text, double& value)
{
    const auto t = text.trimStart();
    int i = (t[0] == '-' || t[0] == '+') ? 1 : 0;

    const bool digits = juce::CharacterFunctions::isDigit(t[i])
                     || (t[i] == '.' && juce::CharacterFunctions::isDigit(t[i + 1]));
    const bool infinite = t.substring(i, i + 3).equalsIgnoreCase("inf");
    if (! digits && ! infinite)
        return false;

    value = t.getDoubleValue();
    return true;
}

double NumberText::readLeadingInteger(const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';
    if (negative || *p == '+')
        ++p;

    double v = 0.0;
    while (p.isDigit())
        v = v * 10.0 + (double) (p.getAndAdvance() - '0');

    return negative ? -v : v;
}

juce::String NumberText::wholeNumberToText(double value)
{
    const double whole = std::trunc(value);
    if (! std::isfinite(whole))
        return juce::String(whole);

    // %.0f writes every digit of the largest double (309 of them) without an exponent.
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%.0f", whole);
    return juce::String(buffer);
}
