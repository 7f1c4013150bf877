/*
 * Loads small JSON tables from temporary files into Translate and checks the texts it gives back.
 * A table maps sections to keys and texts; getText() marks a missing text visibly, while
 * getPlainText() answers an empty string. Further tests cover placeholders, the shared instance
 * and files that cannot be used. Those load a good table first, so that an empty answer shows the
 * old texts were dropped.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Translate.h"
#include "support/UniqueTemporaryFolder.h"

namespace
{
// A fresh folder for the files one test writes, removed afterwards.
struct TempFolder
{
    juce::File write(const juce::String& name, const juce::String& text) const
    {
        auto f = folder.getChildFile(name);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a file.
        EXPECT_TRUE(f.replaceWithText(text));
        return f;
    }

    // Has to stay above folder: members are initialised in the order of their declaration, and
    // folder takes its path from this one.
    UniqueTemporaryFolder made { "translate" };
    juce::File folder { juce::String(made.getPath()) };
};

// Besides plain texts the table holds the odd cases: an empty text, a bare number, a placeholder
// used twice and two different placeholders in one text.
const char* sampleTable = R"({
  "shared": { "helpDelay": "Delay before help shows", "11": "https://example.org",
              "twice": "$x$ and $x$", "mixed": "$x$-$y$", "empty": "", "number": 5 },
  "PresetList": { "next": "Next preset" }
})";
}

struct TranslateLookup
{
    const char* section;
    const char* key;
    const char* expectedText;
    const char* expectedPlain;
};

TEST(Translate, LooksUpSectionsAndReportsMissingTexts)
{
    TempFolder tmp;
    Translate t;
    t.loadFromFile(tmp.write("texts.json", sampleTable));

    // An empty section looks in "shared", yet the marker keeps the section as asked: "!! .missing
    // !!". A named section has no such fallback, so PresetList does not find helpDelay. An empty
    // text counts as missing, the number 5 reads as "5", and placeholders without values stay as
    // they are.
    const TranslateLookup cases[] = {
        { "shared", "helpDelay", "Delay before help shows", "Delay before help shows" },
        { "", "helpDelay", "Delay before help shows", "Delay before help shows" },
        { "PresetList", "next", "Next preset", "Next preset" },
        { "PresetList", "helpDelay", "!! PresetList.helpDelay !!", "" },
        { "shared", "compensateLatencyBypass", "!! shared.compensateLatencyBypass !!", "" },
        { "", "missing", "!! .missing !!", "" },
        { "nosection", "next", "!! nosection.next !!", "" },
        { "shared", "empty", "!! shared.empty !!", "" },
        { "shared", "", "!! shared. !!", "" },
        { "shared", "number", "5", "5" },
        { "shared", "twice", "$x$ and $x$", "$x$ and $x$" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.section) + "/" + c.key);
        EXPECT_EQ(t.getText(c.section, c.key), juce::String(c.expectedText));
        EXPECT_EQ(t.getPlainText(c.section, c.key), juce::String(c.expectedPlain));
    }
    // The address comes from the key "11" of the shared section.
    EXPECT_EQ(t.getWebsiteUrl().toString(false), "https://example.org");
}

TEST(Translate, FillsEveryOccurrenceOfEachPlaceholder)
{
    TempFolder tmp;
    Translate t;
    t.loadFromFile(tmp.write("texts.json", sampleTable));

    Translate::Placeholders ph;
    // Only x has a value so far, so "$x$-$y$" becomes "1-$y$": an unknown placeholder stays
    // visible.
    ph.set("x", "1");
    EXPECT_EQ(t.getText("shared", "twice", ph), "1 and 1");
    EXPECT_EQ(t.getPlainText("shared", "twice", ph), "1 and 1");
    EXPECT_EQ(t.getText("shared", "mixed", ph), "1-$y$");

    // Adds to the same set, where x is still "1".
    ph.set("y", "two");
    ph.set("X", "upper");  // names are case-sensitive
    ph.set("z", "unused");
    EXPECT_EQ(t.getText("shared", "mixed", ph), "1-two");
    EXPECT_EQ(t.getText("shared", "helpDelay", ph), "Delay before help shows");
    EXPECT_EQ(t.getText("shared", "absent", ph), "!! shared.absent !!");
}

TEST(Translate, MissingOrInvalidFileGivesTheEmptyTable)
{
    TempFolder tmp;
    // The last entry is valid JSON, but its section is a string instead of an object, so no key
    // can be found in it.
    const std::pair<const char*, juce::String> files[] = {
        { "invalid", "{ \"shared\": { \"helpDelay\": " },
        { "array", "[ \"shared\" ]" },
        { "notjson", "<xml/>" },
        { "empty", "" },
        { "sectionnotobject", "{ \"shared\": \"helpDelay\" }" },
    };

    for (const auto& [name, text] : files)
    {
        SCOPED_TRACE(name);
        Translate t;
        t.loadFromFile(tmp.write("good.json", sampleTable));
        ASSERT_EQ(t.getText("shared", "helpDelay"), "Delay before help shows");

        t.loadFromFile(tmp.write(juce::String(name) + ".json", text));
        EXPECT_EQ(t.getText("shared", "helpDelay"), "!! shared.helpDelay !!");
        EXPECT_EQ(t.getPlainText("shared", "helpDelay"), "");
        EXPECT_TRUE(t.getWebsiteUrl().isEmpty());
    }

    Translate t;
    t.loadFromFile(tmp.write("good.json", sampleTable));
    t.loadFromFile(tmp.folder.getChildFile("nothing-here.json"));
    EXPECT_EQ(t.getText("", "helpDelay"), "!! .helpDelay !!");
    t.loadFromFile(tmp.folder);  // a folder is no file
    EXPECT_EQ(t.getPlainText("shared", "11"), "");
}

TEST(Translate, IsOneInstanceUntilDeleted)
{
    auto* a = Translate::getInstance();
    EXPECT_EQ(a, Translate::getInstance());
    EXPECT_EQ(a, Translate::getInstanceWithoutCreating());
    Translate::deleteInstance();
    // Checked before getInstance() is called again, since that call creates a new instance.
    EXPECT_EQ(Translate::getInstanceWithoutCreating(), nullptr);
    EXPECT_NE(Translate::getInstance(), nullptr);
}

TEST(Translate, NestingDeeperThanTheLimitMakesAnInvalidFile)
{
    TempFolder tmp;
    // The table, a section and then arrays: levels counted from the outer object.
    const auto nested = [](int levels) {
        // The outer object and the section are the first two levels, so nested(3) holds one array,
        // "[]", and nested(maximumNesting) ends exactly at the limit. Needs levels of at least 2.
        const int arrays = levels - 2;
        return "{ \"shared\": { \"helpDelay\": \"Delay\", \"deep\": " + juce::String::repeatedString("[", arrays)
               + juce::String::repeatedString("]", arrays) + " } }";
    };
    // The two texts with 200000 openings are never closed and lie far beyond the limit. In the
    // last one the brackets follow an escaped quote or stand between single quotes; a count that
    // took the escaped quote for the end of the string would see 1000 levels.
    const std::pair<juce::String, bool> files[] = {
        { nested(Translate::maximumNesting), true },
        { nested(Translate::maximumNesting + 1), false },
        { juce::String::repeatedString("[", 200000), false },
        { juce::String::repeatedString("{\"a\":", 200000), false },
        // Brackets inside strings, with escaped quotes, are text.
        { "{ \"shared\": { \"helpDelay\": \"Delay\", \"x\": \"\\\"" + juce::String::repeatedString("[", 1000)
              + "\", \"y\": '" + juce::String::repeatedString("{", 1000) + "' } }", true },
    };
    for (const auto& [text, read] : files)
    {
        // Shortened because the longest text has a million characters.
        SCOPED_TRACE(text.substring(0, 80));
        Translate t;
        t.loadFromFile(tmp.write("good.json", sampleTable));
        t.loadFromFile(tmp.write("nested.json", text));
        // The nested table says "Delay" and the good one "Delay before help shows", so the answer
        // tells which of the two is loaded.
        EXPECT_EQ(t.getPlainText("shared", "helpDelay"), read ? "Delay" : "");
    }

    // A byte-order mark and text that is not UTF-8.
    Translate t;
    // The mark in front must not keep the table from being read.
    t.loadFromFile(tmp.write("bom.json", juce::String::charToString((juce::juce_wchar) 0xfeff) + nested(3)));
    EXPECT_EQ(t.getPlainText("shared", "helpDelay"), "Delay");
    // Here 0xff sits inside a string of otherwise valid JSON, so the byte alone makes the file
    // unusable. It is written as raw data, as a juce::String could not carry it unchanged.
    const std::string bad = "{ \"shared\": { \"helpDelay\": \"\xff\" } }";
    auto file = tmp.folder.getChildFile("bad.json");
    ASSERT_TRUE(file.replaceWithData(bad.data(), bad.size()));
    // The table read just before still held "Delay", so the empty answer shows that this load
    // replaced it.
    t.loadFromFile(file);
    EXPECT_EQ(t.getPlainText("shared", "helpDelay"), "");
}
