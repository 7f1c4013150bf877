/*
 * Checks bytes one UTF-8 sequence at a time: the lead byte sets the length and the smallest code
 * point allowed, each continuation byte adds six bits, and the finished code point is then tested.
 * Empty input is valid.
 */
#include "Utf8Text.h"

#include <cstring>

bool Utf8Text::isValid(const void* data, size_t size)
{
    const auto* p = static_cast<const juce::uint8*>(data);
    const auto* const end = p + size;
    while (p < end)
    {
        const juce::uint8 lead = *p++;
        if (lead < 0x80)
            continue;

        int following;
        juce::uint32 codePoint, smallest;
        if ((lead & 0xe0) == 0xc0)
        {
            following = 1;
            codePoint = lead & 0x1f;
            smallest = 0x80;
        }
        else if ((lead & 0xf0) == 0xe0)
        {
            following = 2;
            codePoint = lead & 0x0f;
            smallest = 0x800;
        }
        else if ((lead & 0xf8) == 0xf0)
        {
            following = 3;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        }
        else
        {
            return false;
        }

        // Tested before the continuation bytes are read, so a sequence cut short never reads past
        // the buffer.
        if (end - p < following)
            return false;
        for (int i = 0; i < following; ++i)
        {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3fu);
        }
        p += following;
        // The bytes C0 AF give 0x2F, below the 0x80 that two bytes require, so they fail as
        // overlong; F4 90 80 80 gives 0x110000, past the upper limit.
        if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;
    }
    return true;
}

bool Utf8Text::isValid(const juce::String& text)
{
    // The raw bytes: a conversion would decode them first.
    const auto* bytes = text.getCharPointer().getAddress();
    return isValid(bytes, std::strlen(bytes));
}
