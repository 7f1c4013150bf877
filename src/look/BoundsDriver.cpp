/*
 * Stores a rectangle and announces it to listeners, scales rectangles to whole pixels, and reads
 * them from text field by field.
 */
#include "BoundsDriver.h"

#include <algorithm>
#include <cmath>

void BoundsDriver::setBounds(int x, int y, int width, int height)
{
    setBounds(juce::Rectangle<int>(x, y, width, height));
}

void BoundsDriver::setBounds(juce::Rectangle<int> newBounds)
{
    bounds = newBounds;
    sendChangeMessage();
}

juce::Rectangle<int> BoundsDriver::scaleOutwards(juce::Rectangle<int> area, double scale)
{
    // At scale 1.5, x 1 and width 2 span 1 to 5 (1.5 floored, 4.5 ceiled); a neighbour at x 3
    // starts at 4 and overlaps by one pixel.
    const auto left = (int) std::floor(scale * area.getX());
    const auto top = (int) std::floor(scale * area.getY());
    // The sum is made in double, since two large ints could overflow.
    const auto right = (int) std::ceil(scale * ((double) area.getX() + area.getWidth()));
    const auto bottom = (int) std::ceil(scale * ((double) area.getY() + area.getHeight()));
    return { left, top, right - left, bottom - top };
}

namespace
{
// One field as juce::Rectangle<int>::fromString reads it (white space, an optional sign, digits up to the
// first other character, 0 when there are none), but saturating instead of overflowing.
int readClampedField(const juce::String& field)
{
    auto p = field.getCharPointer().findEndOfWhitespace();
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = p.getAndAdvance() == '-';
    juce::int64 value = 0;
    // Capping after each digit keeps value small however long the number is: 99999 goes 9, 99,
    // 999, 9999, 16384.
    for (; p.isDigit(); ++p)
        value = std::min<juce::int64>(value * 10 + (*p - '0'), BoundsDriver::maximumCoordinate);
    return negative ? 0 : (int) value;
}
} // namespace

juce::Rectangle<int> BoundsDriver::readClamped(const juce::String& text)
{
    juce::StringArray fields;
    fields.addTokens(text.trimStart(), ",; \t\r\n", {});
    // A missing field is an empty string and reads as 0: "4 5 6" gives 4, 5, 6, 0.
    return { readClampedField(fields[0]), readClampedField(fields[1]), readClampedField(fields[2]),
             readClampedField(fields[3]) };
}
