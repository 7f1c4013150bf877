#include "StoredXml.h"

#include "BoundedFile.h"

#include <cstring>

std::unique_ptr<juce::XmlElement> StoredXml::parseFile(const juce::File& file)
{
    if (! BoundedFile::isRegularFileWithin(file, maximumFileSize))
        return nullptr;

    juce::MemoryBlock data;
    if (! file.loadFileAsData(data) || (juce::int64) data.getSize() > maximumFileSize)
        return nullptr;
    return parseText(data.toString());
}

namespace
{
// Whether no element lies deeper than the limit. The parser descends one call per level, so a file of
// nothing but opening tags would exhaust the stack long before the size limit. Scans bytes: the markup is
// ASCII, and no byte of a multi-byte character (valid or not) can be taken for it.
bool nestingStaysWithin(const char* p, int limit)
{
    const auto skipPast = [](const char* from, const char* end) {
        const char* found = std::strstr(from, end);
        return found != nullptr ? found + std::strlen(end) : from + std::strlen(from);
    };

    int depth = 0;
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
    if (text.length() > maximumFileSize || text.containsIgnoreCase("<!DOCTYPE")
        || ! nestingStaysWithin(text.toRawUTF8(), maximumDepth))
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
