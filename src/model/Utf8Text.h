#pragma once

#include <JuceHeader.h>

// The program's one check of UTF-8 from outside (files, host states, text handed in by a host or a text field),
// made before JUCE's String works on it: JUCE accepts overlong forms and surrogates, then counts characters and
// bytes of such text differently and writes past the end of the strings it makes from it.
class Utf8Text
{
public:
    // Whether the bytes are well-formed UTF-8 as a strict decoder reads it: no stray or missing continuation
    // bytes, no overlong forms, no surrogates and nothing beyond U+10FFFF.
    static bool isValid(const void* data, size_t size);
    // The same for a string's bytes, up to its end.
    static bool isValid(const juce::String& text);
};
