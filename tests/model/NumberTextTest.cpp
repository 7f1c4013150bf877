#include <gtest/gtest.h>

#include "NumberText.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

// Every text whose exponent the framework can read is read exactly as the framework reads it, to the bit, so
// stored values come back unchanged.
TEST(NumberText, ReadsWhatTheFrameworkReadsToTheBit)
{
    for (const char* text : { "0", "-0", "1", "+2.5", "  -20", "0.1", "1e3", "1E-3", "3.4028234663852886e+38",
                              "2.2250738585072014e-308", "4.9e-324", "1e308", "1e309", "-1e400", "1e-400",
                              "12dB", "-6 dB", ".5", "5.", "1e", "1e+", "e5", "abc", "", "1.5e0000000000000002",
                              "0.30000000000000004", "123456789012345678901234567890", "inf", "-inf", "1e999999" })
    {
        SCOPED_TRACE(text);
        EXPECT_TRUE(sameBits(NumberText::readDouble(text), juce::String(text).getDoubleValue()));
    }
}

// An exponent of more digits than an int holds overflowed the framework's sum of them: it reads as the
// infinity or zero that any exponent past 308 gives, whatever follows it.
TEST(NumberText, AnExponentOfAnyLengthReadsAsInfinityOrZero)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        juce::String text;
        double expected;
    } cases[] = {
        { "1e3009999999", inf },
        { "-1e3009999999", -inf },
        { "1e-3009999999", 0.0 },
        { "300999999e300999999", inf },
        { "1e" + juce::String::repeatedString("9", 100000), inf },
        { "2.5E+" + juce::String::repeatedString("7", 5000) + " dB", inf },
        { "1e-" + juce::String::repeatedString("8", 100000), 0.0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.substring(0, 40));
        EXPECT_EQ(NumberText::readDouble(c.text), c.expected);
    }

    juce::XmlElement e("c");
    e.setAttribute("sensitivity", "1e3009999999");
    EXPECT_EQ(NumberText::readDoubleAttribute(e, "sensitivity", 1.0), inf);
    EXPECT_EQ(NumberText::readDoubleAttribute(e, "missing", 0.25), 0.25);
}
