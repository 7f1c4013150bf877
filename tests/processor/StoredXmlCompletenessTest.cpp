/*
 * Checks that XML text yields a tree only when it is complete and not nested too deeply. One test
 * cuts a valid document at each position up to its end tag; the others nest elements far beyond,
 * exactly at and one level above StoredXml::maximumDepth.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <string>

#include "StoredXml.h"

TEST(StoredXmlCompleteness, TextCutShortAnywhereIsRefused)
{
    const juce::String whole = "<?xml version=\"1.0\"?>\n<preset type=\"Halvork\" a=\"1\">\n  <band f=\"100\"/>\n"
                               "  <uistate>text</uistate>\n</preset>\n";
    ASSERT_NE(StoredXml::parseText(whole), nullptr);
    ASSERT_NE(StoredXml::parseText("<preset type=\"Halvork\"/>"), nullptr);
    // Every cut that drops part of the root's closing tag or anything before it.
    const int end = whole.lastIndexOf("</preset>");
    // The closing tag has nine characters, so the longest cut tried, end + 8, lacks just the final
    // ">".
    for (int cut = 0; cut < end + 9; ++cut)
        EXPECT_EQ(StoredXml::parseText(whole.substring(0, cut)), nullptr) << whole.substring(0, cut);
}

TEST(StoredXmlCompleteness, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    // Two million levels make about 14 MB of tags. A parser that called itself once per level
    // would run out of stack before it could answer null.
    for (const size_t depth : { 300000u, 2000000u })
    {
        std::string open, close;
        for (size_t i = 0; i < depth; ++i)
        {
            open += "<a>";
            close += "</a>";
        }
        EXPECT_EQ(StoredXml::parseText(juce::String(open)), nullptr) << depth << " levels, never closed";
        EXPECT_EQ(StoredXml::parseText(juce::String(open + close)), nullptr) << depth << " levels";
    }
}

TEST(StoredXmlCompleteness, NestingUpToTheLimitIsRead)
{
    // Self-closed elements, comments, instructions in the prolog and quoted ">" or "/>" do not count as levels.
    const juce::String extras = "<!-- <a><a> --><b v=\"<a>\" w='/>'/><![CDATA[<a><a>]]>";
    for (const int depth : { 1, StoredXml::maximumDepth })
    {
        juce::String text = "<?xml version=\"1.0\"?><?pi x?>";
        // Only the innermost element receives the extras; at depth 1 that is the root itself.
        for (int i = 0; i < depth; ++i)
            text << "<a>" << (i == depth - 1 ? extras : juce::String());
        for (int i = 0; i < depth; ++i)
            text << "</a>";
        auto root = StoredXml::parseText(text);
        ASSERT_NE(root, nullptr) << depth;
        int levels = 0;
        // The extras add no child element named "a", as theirs sit in a comment, a quoted value
        // and CDATA, so this walk counts just the real levels.
        for (auto* e = root.get(); e != nullptr; e = e->getChildByName("a"))
            ++levels;
        EXPECT_EQ(levels, depth);
    }
    juce::String tooDeep;
    // With <= the loop runs maximumDepth + 1 times, one level more than is allowed.
    for (int i = 0; i <= StoredXml::maximumDepth; ++i)
        tooDeep << "<a>";
    for (int i = 0; i <= StoredXml::maximumDepth; ++i)
        tooDeep << "</a>";
    EXPECT_EQ(StoredXml::parseText(tooDeep), nullptr);
}
