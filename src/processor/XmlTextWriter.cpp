/*
 * Lets JUCE format one childless element at a time and writes the text, children, line breaks and
 * end tags itself. The indentation handed down the recursion also carries the mode: -1 means one
 * line throughout, 0 or more is the column of the current element. The header comes first, then
 * the root element, and the wrapped form ends with a line break.
 */
#include "XmlTextWriter.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
const char* const lineEnd = "\r\n";

// The characters JUCE's writer writes as they are; every other one becomes an entity or a character reference.
bool isLegalTextCharacter(juce::juce_wchar c)
{
    // The ampersand, the double quote and the two angle brackets are left out of the set. strchr
    // also finds the terminating zero, hence the test for c != 0.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || (c < 128 && std::strchr(" .,;:-()_+=?!$#@[]/|*%~{}'\\", (int) c) != nullptr && c != 0);
}

void writeSpaces(juce::OutputStream& out, int count)
{
    if (count > 0)
        out.writeRepeatedByte(' ', (size_t) count);
}
} // namespace

XmlTextWriter::XmlTextWriter(juce::OutputStream& o, int wrap) : out(o), lineWrapLength(wrap) {}

void XmlTextWriter::writeOnOneLine(juce::OutputStream& out, const juce::XmlElement& element)
{
    // Nothing wraps on one line.
    XmlTextWriter(out, 0).writeDocument(element, true);
}

void XmlTextWriter::writeWrapped(juce::OutputStream& out, const juce::XmlElement& element, int lineWrapLength)
{
    XmlTextWriter(out, lineWrapLength).writeDocument(element, false);
}

void XmlTextWriter::writeNewLine()
{
    out << lineEnd;
}

void XmlTextWriter::writeDocument(const juce::XmlElement& element, bool oneLine)
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    if (oneLine)
        out.writeByte(' ');
    else
        out << lineEnd << lineEnd;

    juce::XmlElement copy(element);
    writeElement(copy, oneLine ? -1 : 0);
    if (! oneLine)
        writeNewLine();
}

void XmlTextWriter::writeText(const juce::String& text)
{
    for (auto p = text.getCharPointer();;)
    {
        const auto c = p.getAndAdvance();
        if (c == 0)
            break;
        if (isLegalTextCharacter(c))
            out.writeByte((char) c);
        else if (c == '&')
            out << "&amp;";
        else if (c == '"')
            out << "&quot;";
        else if (c == '>')
            out << "&gt;";
        else if (c == '<')
            out << "&lt;";
        else if (c == '\n')
            out.writeByte('\n');
        else
            out << "&#" << (int) c << ';';
    }
}

void XmlTextWriter::writeElement(juce::XmlElement& element, int indentation)
{
    writeSpaces(out, indentation);
    if (element.isTextElement())
    {
        writeText(element.getText());
        return;
    }

    std::vector<std::unique_ptr<juce::XmlElement>> children;
    while (auto* child = element.getFirstChildElement())
    {
        // Detached without being deleted, so the vector owns the child from here. The next child
        // then becomes the first, which is what ends the loop.
        element.removeChildElement(child, false);
        children.emplace_back(child);
    }

    // The element without children, as JUCE writes it: the tag, the attributes (wrapped as JUCE wraps them
    // at the left margin), "/>".
    tag.reset();
    juce::XmlElement::TextFormat format;
    format.addDefaultHeader = false;
    format.lineWrapLength = lineWrapLength;
    if (indentation < 0)
        format.newLineChars = nullptr;
    element.writeTo(tag, format);
    // Taken as a string now, because writing the children resets and refills the same buffer.
    auto text = tag.toString();
    if (indentation >= 0)
    {
        // JUCE ends the wrapped form with a line end, which would separate the tag from what
        // follows. The line ends that remain are attribute wraps, moved right by the element's own
        // column.
        text = text.dropLastCharacters((int) std::strlen(lineEnd));
        if (indentation > 0)
            text = text.replace(lineEnd, lineEnd + juce::String::repeatedString(" ", indentation));
    }
    if (children.empty())
    {
        out << text;
        return;
    }
    // The closing "/>" is cut off and ">" put back, which turns the empty tag into a start tag.
    out << text.dropLastCharacters(2) << ">";

    // White space next to text would become part of it, so no line break or indentation goes
    // between text and what follows.
    bool lastWasText = false;
    for (auto& child : children)
    {
        if (child->isTextElement())
        {
            writeText(child->getText());
            lastWasText = true;
            continue;
        }
        if (indentation >= 0 && ! lastWasText)
            writeNewLine();
        // On one line nothing is indented; with lines, an element that follows text starts at the margin.
        const int childIndentation = indentation < 0 ? -1 : (lastWasText ? 0 : indentation + 2);
        writeElement(*child, childIndentation);
        lastWasText = false;
    }
    if (indentation >= 0 && ! lastWasText)
    {
        writeNewLine();
        writeSpaces(out, indentation);
    }
    out << "</" << element.getTagName() << ">";
}
