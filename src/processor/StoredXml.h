#pragma once

#include <JuceHeader.h>

#include "StoredText.h"

// Reads XML that comes from outside the program (presets, the default state, config.xml, dropped files, skins,
// the shell's settings file) without trusting it: only regular files of bounded size holding valid UTF-8, no
// document type declarations (so no external entities), and only markup that JUCE's parser reads in one pass
// (no processing instruction after the prolog, no nesting past a limit), parsed from text.
class StoredXml
{
public:
    static constexpr juce::int64 maximumFileSize = StoredText::maximumFileSize;
    // Elements nested deeper than this are refused (the program's own files nest a handful of levels).
    static constexpr int maximumDepth = 256;
    // An attribute value with more character references than this is refused: JUCE's parser reads a value in
    // time that grows with the square of their number. The program writes one per character that is not
    // plain ASCII, so this is a value of 64 K such characters.
    static constexpr int maximumReferencesPerValue = 1 << 16;

    // The root element, or null for a missing, oversized, special or unparsable file.
    static std::unique_ptr<juce::XmlElement> parseFile(const juce::File& file);
    // The same checks for text already in memory; text that stops before its root element is closed is
    // refused too, and so is any markup that is not plainly well formed: JUCE 7's parser loops for ever, or
    // reads past the text's end, on some that it does not refuse itself.
    static std::unique_ptr<juce::XmlElement> parseText(const juce::String& text);
    // Whether JUCE's parser, handed the text as it is, ends without harm: text that is no markup (after white
    // space it does not begin with '<': a path, a number, base64) ends the parse at once; markup must pass
    // parseText.
    static bool parserEndsOn(const juce::String& text);
};
