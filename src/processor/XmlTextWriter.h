#pragma once

#include <JuceHeader.h>

// Writes an element as text, byte for byte as JUCE 7's XmlElement::writeTo formats it with its UTF-8 header,
// either on one line (the form of a host state) or with lines wrapped (the form of the program's files), but
// safe where JUCE's writer is not: on one line, an element that follows text inside its parent makes JUCE's
// writer take a null new-line string (a crash), and a carriage return in text would read back as a line feed,
// so it is written as a character reference.
class XmlTextWriter
{
public:
    static void writeOnOneLine(juce::OutputStream& out, const juce::XmlElement& element);
    static void writeWrapped(juce::OutputStream& out, const juce::XmlElement& element, int lineWrapLength);

private:
    XmlTextWriter(juce::OutputStream& out, int lineWrapLength);
    void writeDocument(const juce::XmlElement& element, bool oneLine);
    // Writes the element and takes its children apart on the way (it works on a copy it owns): JUCE's
    // writer gives an element's attributes only for a whole element, and the children are written here.
    void writeElement(juce::XmlElement& element, int indentation);
    void writeText(const juce::String& text);
    void writeNewLine();

    juce::OutputStream& out;
    const int lineWrapLength;
    juce::MemoryOutputStream tag;
};
