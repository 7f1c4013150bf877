#pragma once

#include <JuceHeader.h>

// JSON from outside the program (the help-text table, help-file options, the documentation manual), parsed
// only when its nesting is shallow enough: JUCE's parser descends one call per level, so deep nesting would
// exhaust the stack.
class BoundedJson
{
public:
    // Arrays and objects nested deeper than this make the text invalid.
    static constexpr int maximumNesting = 64;

    // Whether no array or object lies deeper than the limit. Brackets inside strings (either quote, with
    // backslash escapes, as the parser reads them) do not count.
    static bool nestingStaysWithin(const juce::String& text, int limit = maximumNesting);

    // juce::JSON::parse of the text, or void when it nests deeper than maximumNesting.
    static juce::var parse(const juce::String& text);
};
