#include "StoredXml.h"

#include <sys/stat.h>

std::unique_ptr<juce::XmlElement> StoredXml::parseFile(const juce::File& file)
{
    // A device, pipe or socket could block or never end: only plain files are read.
    struct stat info {};
    if (stat(file.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISREG(info.st_mode)
        || (juce::int64) info.st_size > maximumFileSize)
        return nullptr;

    juce::MemoryBlock data;
    if (! file.loadFileAsData(data) || (juce::int64) data.getSize() > maximumFileSize)
        return nullptr;
    return parseText(data.toString());
}

namespace
{
// Whether no element lies deeper than the limit. The parser descends one call per level, so a file of
// nothing but opening tags would exhaust the stack long before the size limit.
bool nestingStaysWithin(const juce::String& text, int limit)
{
    const auto skipPast = [](juce::String::CharPointerType p, const char* end) {
        const int index = juce::CharacterFunctions::indexOf(p, juce::CharPointer_ASCII(end));
        if (index < 0)
            return p.findTerminatingNull();
        return p + (index + (int) strlen(end));
    };

    int depth = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }
        auto next = p + 1;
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
            if (juce::CharacterFunctions::compareUpTo(next, juce::CharPointer_ASCII("!--"), 3) == 0)
                p = skipPast(next, "-->");
            else if (juce::CharacterFunctions::compareUpTo(next, juce::CharPointer_ASCII("![CDATA["), 8) == 0)
                p = skipPast(next, "]]>");
            else
                p = skipPast(next, ">");
        }
        else
        {
            // An opening tag: to its end, past quoted attribute values; "/>" closes it at once.
            juce::juce_wchar quote = 0, previous = 0;
            for (p = next; ! p.isEmpty(); ++p)
            {
                const auto c = *p;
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
            if (! p.isEmpty())
                ++p;
        }
    }
    return true;
}
}

std::unique_ptr<juce::XmlElement> StoredXml::parseText(const juce::String& text)
{
    if (text.length() > maximumFileSize || text.containsIgnoreCase("<!DOCTYPE")
        || ! nestingStaysWithin(text, maximumDepth))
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
