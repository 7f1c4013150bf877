/*
 * Builds a whole-number parameter with its list of options and converts between numbers and Roman
 * numerals. Reading text tries the numeral form first and falls back to decimal digits. The two
 * static converters share no state with the parameter.
 */
#include "SteppedParameter.h"

#include "NumberText.h"

#include <cmath>

SteppedParameter::SteppedParameter(const juce::String& parameterName, int minimum, int maximum, int defaultValue,
                                   bool roman)
    : SimpleParameter(parameterName, minimum, maximum, defaultValue)
{
    // Set only after the base constructor has stored the default, which needs no rounding because
    // it arrives as an int.
    integerValued = true;
    // Both ends are included, so 1 to 4 gives four options; a minimum above the maximum gives
    // none.
    for (int i = minimum; i <= maximum; ++i)
        addOption(new ParameterOption(roman ? toRoman(i) : juce::String(i), nullptr, nullptr, i));
}

juce::String SteppedParameter::valueToText(Parameter*, double v)
{
    return toRoman(v);
}

double SteppedParameter::textToValue(Parameter*, const juce::String& text)
{
    juce::int64 number = 0;
    // Empty text succeeds here as 0, while "12" fails at its first character and goes on to the
    // decimal reader.
    if (fromRoman(text, number).wasOk())
        return (double) number;
    return NumberText::readLeadingInteger(text);
}

juce::String SteppedParameter::toRoman(double number)
{
    // Truncating before the range check lets 3999.9 through as 3999.
    const double whole = std::trunc(number);
    // Beyond the numerals' usual reach a huge number would take endless letters.
    if (whole < 0.0 || whole > 3999.0 || ! std::isfinite(whole))
        return NumberText::wholeNumberToText(whole);

    static const std::pair<int, const char*> table[] = { { 1000, "M" }, { 900, "CM" }, { 500, "D" }, { 400, "CD" },
                                                         { 100, "C" },  { 90, "XC" },  { 50, "L" },  { 40, "XL" },
                                                         { 10, "X" },   { 9, "IX" },   { 5, "V" },   { 4, "IV" },
                                                         { 1, "I" } };
    auto rest = (int) whole;
    juce::String text;
    // Works greedily from the largest value down: 14 takes X, then IV. The order matters, since
    // with V ahead of IX the number 9 would become VIIII.
    for (const auto& [value, letters] : table)
        while (rest >= value)
        {
            text << letters;
            rest -= value;
        }
    return text;
}

juce::Result SteppedParameter::fromRoman(const juce::String& text, juce::int64& number)
{
    const auto letterValue = [](juce::juce_wchar c) -> juce::int64 {
        switch (juce::CharacterFunctions::toUpperCase(c))
        {
            case 'I': return 1;
            case 'V': return 5;
            case 'X': return 10;
            case 'L': return 50;
            case 'C': return 100;
            case 'D': return 500;
            case 'M': return 1000;
            default: return 0;
        }
    };

    juce::Array<juce::int64> values;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto v = letterValue(p.getAndAdvance());
        if (v == 0)
            return juce::Result::fail("bad roman format");
        values.add(v);
    }

    juce::int64 sum = 0;
    // XIV adds up as 10 - 1 + 5 = 14. The order of letters is not checked: IIX gives 1 - 1 + 10 =
    // 10.
    for (int i = 0; i < values.size(); ++i)
        sum += (i + 1 < values.size() && values[i] < values[i + 1]) ? -values[i] : values[i];

    // Written only on success, so a failed read leaves the caller's number as it was.
    number = sum;
    return juce::Result::ok();
}
