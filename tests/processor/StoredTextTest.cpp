/*
 * Feeds byte strings to the stored-text layer and expects anything that is not well-formed UTF-8
 * to be turned away. The first test asks the byte check directly; the second sends bad bytes
 * through a file and through a host state block, since both paths have to refuse the same input.
 * The third stays with valid UTF-8 and checks where a processing instruction may stand in XML
 * text.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <string>

#include "AudioProcessorLight.h"
#include "StoredText.h"
#include "StoredXml.h"
#include "support/StateBlock.h"
#include "support/TemporaryDataFolders.h"

TEST(StoredText, TellsWellFormedUtf8)
{
    // The bytes are a std::string so that their length travels with them: the case "a\0b" has
    // three bytes and would end after one as a plain C string.
    struct Case { std::string bytes; bool valid; };
    const Case cases[] = {
        { "", true },
        { "plain <ascii/>", true },
        { std::string("a\0b", 3), true },
        { "\xc3\xa9", true },                 // e acute
        { "\xe2\x82\xac", true },             // euro sign
        { "\xf0\x9f\x8e\xb9", true },         // a four-byte character
        { "\xef\xbf\xbf", true },             // U+FFFF
        { "\xf4\x8f\xbf\xbf", true },         // U+10FFFF
        { "\xc2", false },                    // cut short at the end
        { "\xe2\x82", false },
        { "\xff", false },
        { "\xfe", false },
        { "\x80", false },                    // a continuation byte alone
        { "\xc2\x41", false },                // a lead byte without its continuation
        { "\xc0\xaf", false },                // overlong "/"
        { "\xe0\x80\xaf", false },
        { "\xf0\x80\x80\xaf", false },
        { "\xed\xa0\x80", false },            // a surrogate
        { "\xf4\x90\x80\x80", false },        // beyond U+10FFFF
        { "\xf8\x88\x80\x80\x80", false },    // five bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredText::isValidUtf8(c.bytes.data(), c.bytes.size()), c.valid) << juce::String::toHexString(c.bytes.data(), (int) c.bytes.size());
}

TEST(StoredText, TextThatIsNotUtf8IsUnparsableAsAFileAndAsAState)
{
    TemporaryDataFolders folders;
    const auto file = folders.root.getChildFile("stored.xml");
    // The first two inputs are also unfinished XML. The last two are complete elements, so there
    // only the bytes 0xff and the encoded surrogate can be the reason for a refusal.
    const std::string inputs[] = {
        "<Halvork lastfile=\"/a/b\xc2",
        "<e>\xff",
        "<a v=\"\xc3\xa9\xff\"/>",
        "<a>\xed\xa0\x80</a>",
    };
    for (const auto& input : inputs)
    {
        SCOPED_TRACE(juce::String::toHexString(input.data(), (int) input.size()));
        ASSERT_TRUE(file.replaceWithData(input.data(), input.size()));
        EXPECT_EQ(StoredXml::parseFile(file), nullptr);
        // A fresh string for each input, so the check below shows that a failed read hands over no
        // partial text.
        juce::String text;
        EXPECT_FALSE(StoredText::readFile(file, text));
        EXPECT_TRUE(text.isEmpty());
        const auto block = stateBlockOf(input);
        EXPECT_EQ(AudioProcessorLight::readStateBlock(block.getData(), (int) block.getSize()), nullptr);
    }

    // Valid text beside them still reads.
    const std::string valid = "<a v=\"\xc3\xa9\"/>";
    ASSERT_TRUE(file.replaceWithData(valid.data(), valid.size()));
    auto root = StoredXml::parseFile(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getStringAttribute("v"), juce::String::fromUTF8("\xc3\xa9"));
    const auto block = stateBlockOf(valid);
    EXPECT_NE(AudioProcessorLight::readStateBlock(block.getData(), (int) block.getSize()), nullptr);
}

TEST(StoredText, AProcessingInstructionAfterTheStartOfTheRootIsRefused)
{
    // The third text also opens with an XML declaration, which is allowed; what counts is the
    // instruction after <b/>. In the fourth the root is already closed, and the instruction is
    // still refused.
    const char* const refused[] = {
        "<a><?x?>t</a>",
        "<a> <?x?> t</a>",
        "<?xml version=\"1.0\"?><a><b/><?x y?>t</a>",
        "<a/><?x?>",
    };
    for (const auto* text : refused)
        EXPECT_EQ(StoredXml::parseText(text), nullptr) << text;

    // In the prolog, inside comments, CDATA and attribute values an instruction is harmless.
    const char* const accepted[] = {
        "<?xml version=\"1.0\"?><?x y?><!-- c --><a/>",
        "<a><!-- <?x?> --><![CDATA[<?x?>]]><b v=\"&lt;?x?&gt;\" w='<?x?>'/>t</a>",
    };
    for (const auto* text : accepted)
        EXPECT_NE(StoredXml::parseText(text), nullptr) << text;
}
