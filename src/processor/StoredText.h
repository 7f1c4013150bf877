#pragma once

#include <JuceHeader.h>

// Text that comes from outside the program (stored XML, host states, the help-text table), checked before any
// parser sees it: JUCE's parsers read past the end of text that is not valid UTF-8.
class StoredText
{
public:
    static constexpr juce::int64 maximumFileSize = 16 * 1024 * 1024;

    // Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no
    // surrogates and nothing beyond U+10FFFF.
    static bool isValidUtf8(const void* data, size_t size);

    // The whole content of a regular file of at most maximumFileSize bytes that is valid UTF-8. False, with
    // the text left empty, for anything else (missing, a folder, a device or pipe, too large, not UTF-8).
    static bool readFile(const juce::File& file, juce::String& text);
};
