#include "StoredXml.h"

#include <cstring>

std::unique_ptr<juce::XmlElement> StoredXml::parseFile(const juce::File& file)
{
    juce::String text;
    if (! StoredText::readFile(file, text))
        return nullptr;
    return parseText(text);
}

namespace
{
// Whether the markup is one the parser gets through: no element deeper than the limit (the parser descends
// one call per level, so a file of nothing but opening tags would exhaust the stack long before the size
// limit), and no processing instruction once the root element has begun. Scans bytes: the markup is ASCII,
// and no byte of a multi-byte character can be taken for it.
bool markupIsAccepted(const char* p, int limit)
{
    const auto skipPast = [](const char* from, const char* end) {
        const char* found = std::strstr(from, end);
        return found != nullptr ? found + std::strlen(end) : from + std::strlen(from);
    };

    int depth = 0;
    bool rootBegun = false;
    while (*p != 0)
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }
        const char* next = p + 1;
        if (*next == '/')
        {
            --depth;
            p = skipPast(next, ">");
        }
        else if (*next == '?')
        {
            if (rootBegun)
                return false;
            p = skipPast(next, "?>");
        }
        else if (*next == '!')
        {
            if (std::strncmp(next, "!--", 3) == 0)
                p = skipPast(next, "-->");
            else if (std::strncmp(next, "![CDATA[", 8) == 0)
                p = skipPast(next, "]]>");
            else
                p = skipPast(next, ">");
        }
        else
        {
            // An opening tag: to its end, past quoted attribute values; "/>" closes it at once.
            char quote = 0, previous = 0;
            for (p = next; *p != 0; ++p)
            {
                const char c = *p;
                if (quote != 0)
                {
                    if (c == quote)
                        quote = 0;
                }
                else if (c == '"' || c == '\'')
                {
                    quote = c;
                }
                else if (c == '>')
                {
                    break;
                }
                previous = c;
            }
            rootBegun = true;
            if (previous != '/' && ++depth > limit)
                return false;
            if (*p != 0)
                ++p;
        }
    }
    return true;
}
}

std::unique_ptr<juce::XmlElement> StoredXml::parseText(const juce::String& text)
{
    const char* const bytes = text.toRawUTF8();
    const size_t size = std::strlen(bytes);
    if ((juce::int64) size > maximumFileSize || ! StoredText::isValidUtf8(bytes, size)
        || text.containsIgnoreCase("<!DOCTYPE") || ! markupIsAccepted(bytes, maximumDepth))
        return nullptr;
    juce::XmlDocument document(text);
    auto root = document.getDocumentElement();
    if (root == nullptr)
        return nullptr;
    // The parser takes text that stops short (inside an attribute, before closing tags) as if it were
    // complete: a cut-off document must not pass for a smaller one.
    const auto trimmed = text.trimEnd();
    const bool closed = trimmed.endsWith("</" + root->getTagName() + ">")
                        || (root->getFirstChildElement() == nullptr && trimmed.endsWith("/>"));
    return closed ? std::move(root) : nullptr;
}
