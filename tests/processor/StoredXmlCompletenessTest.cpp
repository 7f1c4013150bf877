#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "StoredXml.h"

TEST(StoredXmlCompleteness, TextCutShortAnywhereIsRefused)
{
    const juce::String whole = "<?xml version=\"1.0\"?>\n<preset type=\"Halvork\" a=\"1\">\n  <band f=\"100\"/>\n"
                               "  <uistate>text</uistate>\n</preset>\n";
    ASSERT_NE(StoredXml::parseText(whole), nullptr);
    ASSERT_NE(StoredXml::parseText("<preset type=\"Halvork\"/>"), nullptr);
    // Every cut that drops part of the root's closing tag or anything before it.
    const int end = whole.lastIndexOf("</preset>");
    for (int cut = 0; cut < end + 9; ++cut)
        EXPECT_EQ(StoredXml::parseText(whole.substring(0, cut)), nullptr) << whole.substring(0, cut);
}
