/*
 * Checks the one-line and wrapped output of XmlTextWriter and the state block of
 * AudioProcessorLight. Where JUCE's own writer can serve as reference, the results must equal its
 * output exactly. Elsewhere the output is read back through StoredXml or readStateBlock and the
 * resulting tree is compared with the one written. Fixed samples cover chosen shapes of content,
 * and seeded random trees cover combinations of them.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <random>

#include "AudioProcessorLight.h"
#include "StoredXml.h"
#include "XmlTextWriter.h"

namespace
{
juce::String oneLine(const juce::XmlElement& xml)
{
    juce::MemoryOutputStream out;
    XmlTextWriter::writeOnOneLine(out, xml);
    return out.toUTF8();
}

// The width of 60 must match the lineWrapLength set in the comparison with JUCE's writer.
juce::String wrapped(const juce::XmlElement& xml)
{
    juce::MemoryOutputStream out;
    XmlTextWriter::writeWrapped(out, xml, 60);
    return out.toUTF8();
}

// ASSERT cannot be used in a function that returns a value, so a parse failure is recorded here
// and a placeholder element lets the caller go on without a null pointer.
juce::XmlElement parsed(const juce::String& text)
{
    auto xml = juce::parseXML(text);
    EXPECT_NE(xml, nullptr) << text;
    return xml != nullptr ? *xml : juce::XmlElement("none");
}

// Random text from characters the writers treat differently; never empty or blank, since the reader drops
// blank text between elements.
juce::String randomText(std::mt19937& random)
{
    // Mixes markup characters, whitespace, control characters and letters that take two, three and
    // four bytes in UTF-8.
    static const juce::juce_wchar characters[] = { 'a', 'Z', '0', ' ', '&', '<', '>', '"', '\'', '\n', '\r', '\t',
                                                   ';', '#', 0xe9, 0x20ac, 0x1f3b9, 1, 0x7f };
    juce::String text;
    const int length = 1 + (int) (random() % 6);
    for (int i = 0; i < length; ++i)
        text << juce::String::charToString(characters[random() % std::size(characters)]);
    // A draw such as a space and a line feed has no visible character and becomes those two plus
    // "x".
    return text.containsNonWhitespaceChars() ? text : text + "x";
}

// An element with random attributes and children: elements and text, never two texts side by side (the reader
// would join them).
void fillRandomly(juce::XmlElement& element, std::mt19937& random, int depth)
{
    const int attributes = (int) (random() % 4);
    // The index keeps names distinct, since setting the same name twice would replace the first
    // value. Up to 29 added letters make some names long enough to push attributes past the wrap
    // width.
    for (int i = 0; i < attributes; ++i)
        element.setAttribute("a" + juce::String(i) + juce::String::repeatedString("x", (int) (random() % 30)),
                             randomText(random));
    // Depth falls by one per level and reaches zero, which ends the recursion; a call with 4 nests
    // elements at most four levels below the root.
    const int children = depth > 0 ? (int) (random() % 5) : 0;
    bool lastWasText = false;
    for (int i = 0; i < children; ++i)
    {
        // After a text the next child is always an element, and no number is drawn for the choice.
        if (! lastWasText && random() % 2 == 0)
        {
            element.addTextElement(randomText(random));
            lastWasText = true;
            continue;
        }
        fillRandomly(*element.createNewChildElement("e" + juce::String(i)), random, depth - 1);
        lastWasText = false;
    }
}

// Content JUCE's own writer handles: the text must come out byte for byte as it writes it.
const char* const ordinary[] = {
    "<a/>",
    "<preset type=\"Halvork\" version=\"1.799999952316284\"><uistate view=\"x\"/><openGL value=\"0\"/></preset>",
    "<a one=\"a &amp; b &lt; c &gt; d &quot;e&quot; 'f'\" two=\"line&#10;break&#13;&#9;tab\" three=\"&#233;t&#233;\"/>",
    "<a x1=\"0123456789\" x2=\"0123456789\" x3=\"0123456789\" x4=\"0123456789\" x5=\"0123456789\" x6=\"0123456789\""
    " x7=\"0123456789\" x8=\"0123456789\"><b y1=\"0123456789\" y2=\"0123456789\" y3=\"0123456789\""
    " y4=\"0123456789\" y5=\"0123456789\" y6=\"0123456789\"><c/></b></a>",
    "<a><b>text &amp; more</b><c>one<d/></c><e/>tail</a>",
    "<a>line\none \xc3\xa9 &quot; &gt; &#9;</a>",
};

// Content that holds text beside child elements: JUCE's one-line writer crashes on it.
const char* const mixed[] = {
    "<preset type=\"Halvork\"><uistate>t<a><b/></a></uistate></preset>",
    "<a>t<b c=\"0123456789\" d=\"0123456789\" e=\"0123456789\" f=\"0123456789\" g=\"0123456789\" h=\"0123456789\"/></a>",
    "<a>t<b>u<c><d/>v</c><e/></b>w<f><g/></f></a>",
    "<a><b/>t<c><d/></c></a>",
};
} // namespace

// In these samples an element standing beside text has neither attributes nor child elements,
// whereas each mixed sample has one that does. A new sample of that second kind belongs in mixed,
// as this test calls JUCE's writer.
TEST(XmlTextWriter, WritesWhatJuceWritesForContentItHandles)
{
    for (const auto* text : ordinary)
    {
        const auto xml = parsed(text);
        EXPECT_EQ(oneLine(xml), xml.toString(juce::XmlElement::TextFormat().singleLine())) << text;
        juce::XmlElement::TextFormat format;
        format.lineWrapLength = 60;
        EXPECT_EQ(wrapped(xml), xml.toString(format)) << text;
    }
}

TEST(XmlTextWriter, TheStateBlockIsJucesBinaryForm)
{
    for (const auto* text : ordinary)
    {
        const auto xml = parsed(text);
        juce::MemoryBlock ours, juces;
        AudioProcessorLight::writeStateBlock(xml, ours);
        // Compares whole blocks, so the header has to agree as well as the text.
        juce::AudioProcessor::copyXmlToBinary(xml, juces);
        EXPECT_EQ(ours, juces) << text;
    }
}

TEST(XmlTextWriter, TextBesideChildElementsIsWrittenAndReadsBackEquivalent)
{
    for (const auto* text : mixed)
    {
        SCOPED_TRACE(text);
        const auto xml = parsed(text);
        auto fromLine = StoredXml::parseText(oneLine(xml));
        auto fromLines = StoredXml::parseText(wrapped(xml));
        ASSERT_NE(fromLine, nullptr);
        ASSERT_NE(fromLines, nullptr);
        // Passing false makes the order of attributes count, so a writer that reordered them would
        // fail.
        EXPECT_TRUE(fromLine->isEquivalentTo(&xml, false));
        EXPECT_TRUE(fromLines->isEquivalentTo(&xml, false));

        juce::MemoryBlock block;
        AudioProcessorLight::writeStateBlock(xml, block);
        // The third route goes through the binary block, so its writer and reader are tested as a
        // pair.
        auto fromBlock = AudioProcessorLight::readStateBlock(block.getData(), (int) block.getSize());
        ASSERT_NE(fromBlock, nullptr);
        EXPECT_TRUE(fromBlock->isEquivalentTo(&xml, false));
    }
}

TEST(XmlTextWriter, ACarriageReturnInTextReadsBackAsOne)
{
    // XML readers turn a raw carriage return into a line feed, so it survives only when written as
    // a character reference. The sample has one between letters, one before a line feed and one at
    // the end of a text.
    const auto xml = parsed("<a>one&#13;two&#13;&#10;three<b/>four&#13;</a>");
    // Makes sure the parsed tree really holds a carriage return; without one the comparison below
    // would prove nothing.
    ASSERT_TRUE(xml.getFirstChildElement()->getText().containsChar('\r'));
    for (const auto& text : { oneLine(xml), wrapped(xml) })
    {
        auto back = StoredXml::parseText(text);
        ASSERT_NE(back, nullptr) << text;
        EXPECT_TRUE(back->isEquivalentTo(&xml, false)) << text;
    }
}

TEST(XmlTextWriter, RandomContentReadsBackEquivalentInBothForms)
{
    // A constant seed repeats the same number sequence on each run, so a failing tree can be
    // produced again.
    std::mt19937 random(20261231u);
    for (int i = 0; i < 300; ++i)
    {
        juce::XmlElement xml("root");
        fillRandomly(xml, random, 4);
        for (const auto& text : { oneLine(xml), wrapped(xml) })
        {
            auto back = StoredXml::parseText(text);
            // Stops at the first failure and prints the written text, which is enough to reproduce
            // it alone.
            ASSERT_NE(back, nullptr) << text;
            ASSERT_TRUE(back->isEquivalentTo(&xml, false)) << text;
        }
    }
}
