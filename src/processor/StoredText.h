#pragma once

#include <JuceHeader.h>

#include "Utf8Text.h"

// Text that comes from outside the program (stored XML, host states, the help-text table), checked before any
// parser sees it: JUCE's parsers read past the end of text that is not valid UTF-8.
class StoredText
{
public:
    static constexpr juce::int64 maximumFileSize = 16 * 1024 * 1024;

    // The program's one UTF-8 check (Utf8Text::isValid), under the name the readers of stored text know.
    static bool isValidUtf8(const void* data, size_t size) { return Utf8Text::isValid(data, size); }

    // The whole content of a regular file of at most maximumFileSize bytes that is valid UTF-8. False, with
    // the text left empty, for anything else (missing, a folder, a device or pipe, too large, not UTF-8).
    static bool readFile(const juce::File& file, juce::String& text);
};
