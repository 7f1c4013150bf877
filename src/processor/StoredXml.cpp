#include "StoredXml.h"

#include <cstring>
#include <vector>

std::unique_ptr<juce::XmlElement> StoredXml::parseFile(const juce::File& file)
{
    juce::String text;
    if (! StoredText::readFile(file, text))
        return nullptr;
    return parseText(text);
}

namespace
{
// Walks the markup the way JUCE 7's XmlDocument reads it and accepts only what that parser gets through in
// one pass and reads as this walk does: well-formed elements with matching end tags, attributes written
// name="value", the five named entities and character references to real characters, comments and CDATA
// sections. Anything else is refused rather than guessed at, because the parser's own recovery is where it
// fails: it loops for ever on a processing instruction that text follows inside an element, skips a
// character after a broken reference (past the end of the text when it is the last), makes characters of
// references that no UTF-8 text can hold, and descends one call per level, so that nesting alone would
// exhaust the stack long before the size limit; and it takes time in the square of the number of references
// in one attribute value (it grows the value by each one). Scans bytes: the markup is ASCII, and no byte of a
// multi-byte character can be taken for it.
class MarkupScan
{
public:
    MarkupScan(const char* text, int depthLimit) : p(text), limit(depthLimit) {}

    bool accepts()
    {
        if (! skipSpacesAndSkippedMarkup(true) || *p != '<' || ! isNameChar(p[1]))
            return false;
        if (! element())
            return false;
        while (! open.empty())
            if (! content())
                return false;
        // Nothing but white space after the root element.
        skipSpaces();
        return *p == 0;
    }

private:
    struct Name
    {
        const char* start;
        size_t length;
    };

    // JUCE's white space and identifier characters, as far as ASCII goes; other bytes are neither here.
    static bool isSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }
    static bool isNameChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
               || c == ':' || c == '.';
    }
    bool startsWith(const char* s) const { return std::strncmp(p, s, std::strlen(s)) == 0; }
    // `lower` in lower case.
    bool startsWithIgnoringCase(const char* lower) const
    {
        for (const char* s = p; *lower != 0; ++s, ++lower)
            if (juce::CharacterFunctions::toLowerCase((juce::juce_wchar) (juce::uint8) *s) != (juce::juce_wchar) *lower)
                return false;
        return true;
    }
    void skipSpaces()
    {
        while (isSpace(*p))
            ++p;
    }
    // Past the first `end` after `from`; false when there is none.
    bool skipPast(const char* from, const char* end)
    {
        const char* found = std::strstr(from, end);
        if (found == nullptr)
            return false;
        p = found + std::strlen(end);
        return true;
    }
    // White space, comments and (before the root only) processing instructions, as the parser skips them.
    bool skipSpacesAndSkippedMarkup(bool instructionsToo)
    {
        for (;;)
        {
            skipSpaces();
            if (startsWith("<!--"))
            {
                if (! skipPast(p + 4, "-->"))
                    return false;
            }
            else if (instructionsToo && startsWith("<?"))
            {
                if (! skipPast(p + 2, "?>"))
                    return false;
            }
            else
            {
                return true;
            }
        }
    }
    Name name()
    {
        const char* start = p;
        while (isNameChar(*p))
            ++p;
        return { start, (size_t) (p - start) };
    }

    // A reference after '&': the named ones the parser knows (it compares them ignoring case), or a decimal
    // or hexadecimal reference to a Unicode scalar value other than zero.
    bool reference()
    {
        ++p;
        for (const char* named : { "amp;", "quot;", "apos;", "lt;", "gt;" })
            if (startsWithIgnoringCase(named))
            {
                p += std::strlen(named);
                return true;
            }
        if (*p != '#')
            return false;
        ++p;
        const bool hex = *p == 'x' || *p == 'X';
        if (hex)
            ++p;
        juce::uint32 codePoint = 0;
        int digits = 0;
        for (; *p != ';'; ++p, ++digits)
        {
            const int value = hex ? juce::CharacterFunctions::getHexDigitValue((juce::juce_wchar) (juce::uint8) *p)
                                  : (*p >= '0' && *p <= '9' ? *p - '0' : -1);
            if (value < 0 || digits >= 7)
                return false;
            codePoint = codePoint * (hex ? 16u : 10u) + (juce::uint32) value;
        }
        ++p;
        return digits > 0 && codePoint != 0 && codePoint <= 0x10ffff && (codePoint < 0xd800 || codePoint > 0xdfff);
    }

    // An element from its '<': its start tag, and its name kept until its end tag when it has content.
    bool element()
    {
        ++p;
        const auto tag = name();
        if (tag.length == 0)
            return false;
        for (;;)
        {
            skipSpaces();
            if (p[0] == '/' && p[1] == '>')
            {
                p += 2;
                return true;
            }
            if (*p == '>')
            {
                ++p;
                if ((int) open.size() >= limit)
                    return false;
                open.push_back(tag);
                return true;
            }
            if (name().length == 0)
                return false;
            skipSpaces();
            if (*p++ != '=')
                return false;
            skipSpaces();
            const char quote = *p;
            if (quote != '"' && quote != '\'')
                return false;
            int references = 0;
            for (++p; *p != quote;)
            {
                if (*p == 0)
                    return false;
                if (*p != '&')
                    ++p;
                else if (++references > StoredXml::maximumReferencesPerValue || ! reference())
                    return false;
            }
            ++p;
        }
    }

    // One step inside the innermost open element: text, a reference, a comment, a CDATA section, a child
    // element or the end tag.
    bool content()
    {
        if (*p == 0)
            return false;
        if (*p == '&')
            return reference();
        if (*p != '<')
        {
            ++p;
            return true;
        }
        if (p[1] == '/')
        {
            p += 2;
            const auto tag = name();
            const auto& expected = open.back();
            if (tag.length != expected.length || std::memcmp(tag.start, expected.start, tag.length) != 0)
                return false;
            skipSpaces();
            if (*p++ != '>')
                return false;
            open.pop_back();
            return true;
        }
        if (startsWith("<!--"))
            return skipPast(p + 4, "-->");
        if (startsWith("<![CDATA["))
            return skipPast(p + 9, "]]>");
        if (! isNameChar(p[1]))
            return false;
        return element();
    }

    const char* p;
    const int limit;
    std::vector<Name> open;
};
} // namespace

std::unique_ptr<juce::XmlElement> StoredXml::parseText(const juce::String& text)
{
    const char* const bytes = text.toRawUTF8();
    const size_t size = std::strlen(bytes);
    if ((juce::int64) size > maximumFileSize || ! StoredText::isValidUtf8(bytes, size)
        || text.containsIgnoreCase("<!DOCTYPE") || ! MarkupScan(bytes, maximumDepth).accepts())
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

bool StoredXml::parserEndsOn(const juce::String& text)
{
    if (! Utf8Text::isValid(text))
        return false;
    // The parser's own notion of white space, which takes in more than ASCII's.
    auto start = text.getCharPointer();
    start.incrementToEndOfWhitespace();
    return *start != '<' || parseText(text) != nullptr;
}
