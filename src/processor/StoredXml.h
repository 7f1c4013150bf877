#pragma once

#include <JuceHeader.h>

// Reads XML that comes from outside the program (presets, the default state, dropped files) without trusting it:
// only regular files of bounded size, no document type declarations (so no external entities), parsed from text.
class StoredXml
{
public:
    static constexpr juce::int64 maximumFileSize = 16 * 1024 * 1024;
    // Elements nested deeper than this are refused (the program's own files nest a handful of levels).
    static constexpr int maximumDepth = 256;

    // The root element, or null for a missing, oversized, special or unparsable file.
    static std::unique_ptr<juce::XmlElement> parseFile(const juce::File& file);
    // The same checks for text already in memory; text that stops before its root element is closed is
    // refused too.
    static std::unique_ptr<juce::XmlElement> parseText(const juce::String& text);
};
