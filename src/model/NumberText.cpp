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

    value = readDouble(t);
    return true;
}

double NumberText::readDouble(const juce::String& text)
{
    // Walk the text as the framework does: blanks, a sign, digits with at most one point, then an exponent.
    auto p = text.getCharPointer().findEndOfWhitespace();
    if (*p == '-' || *p == '+')
        ++p;
    bool point = false;
    while (p.isDigit() || (*p == '.' && ! point))
        if (p.getAndAdvance() == '.')
            point = true;
    if (*p != 'e' && *p != 'E')
        return text.getDoubleValue();
    ++p;
    if (*p == '-' || *p == '+')
        ++p;
    while (*p == '0')
        ++p;
    const auto digits = p;
    int count = 0;
    while (p.isDigit())
    {
        ++p;
        ++count;
    }
    // Past 308 every exponent gives infinity or zero; six digits keep that and cannot overflow the sum.
    constexpr int keptDigits = 6;
    if (count <= keptDigits)
        return text.getDoubleValue();
    const auto start = text.getCharPointer();
    return (juce::String(start, digits) + "999999" + juce::String(p)).getDoubleValue();
}

double NumberText::readDoubleAttribute(const juce::XmlElement& element, juce::StringRef name, double fallback)
{
    return element.hasAttribute(name) ? readDouble(element.getStringAttribute(name)) : fallback;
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
