/*
 * Scans the text once, without recursion, and lets JUCE's parser see it only when the bracket
 * depth stays within the limit.
 */
#include "BoundedJson.h"

bool BoundedJson::nestingStaysWithin(const juce::String& text, int limit)
{
    int depth = 0;
    juce::juce_wchar quote = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (quote != 0)
        {
            if (c == '\\')
            {
                // A backslash that ends the text has no character to skip.
                if (p.isEmpty())
                    break;
                ++p;
            }
            else if (c == quote)
            {
                quote = 0;
            }
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '[' || c == '{')
        {
            // With a limit of 2, "[[1]]" passes and "[[[" fails at its third bracket.
            if (++depth > limit)
                return false;
        }
        else if (c == ']' || c == '}')
        {
            --depth;
        }
    }
    return true;
}

juce::var BoundedJson::parse(const juce::String& text)
{
    return nestingStaysWithin(text) ? juce::JSON::parse(text) : juce::var();
}
