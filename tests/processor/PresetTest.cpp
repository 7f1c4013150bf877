/*
 * Compares small parsed documents through xmlElementsAreEquivalent, then takes Preset through its
 * constructors, its comparison methods, writeToFile and the constructor that reads a file. The
 * reading cases also fix what a caller gets from a source that can't be read: an object with the
 * tag "tmp" and no content, not an error. Tests that write files work in a UniqueTemporaryFolder
 * of their own, so no state passes between tests.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Preset.h"
#include "StoredXml.h"
#include "support/UniqueTemporaryFolder.h"

namespace
{
std::unique_ptr<juce::XmlElement> xml(const char* text)
{
    // parseXML gives null for text that does not parse, and the caller dereferences the result
    // unchecked, so the rows of the table must be well formed.
    return juce::parseXML(juce::String(text));
}
}

TEST(PresetEquivalence, TableOfCases)
{
    struct Case { const char* a; const char* b; bool equivalent; };
    // Two rows fix the tolerance: values 3e-10 apart count as equal, values 1e-9 apart do not. In
    // the 1004.294967296 row the difference times 1e9 is exactly 4294967296, so a comparison
    // scaled by 1e9 and kept in 32 bits would take both values for the same.
    const Case cases[] = {
        { "<p x=\"0.5\"/>", "<p x=\"0.50\"/>", true },
        { "<p x=\"abc\"/>", "<p x=\"ABC\"/>", false },
        { "<p x=\"1\" id=\"aa\" refid=\"1\"/>", "<p x=\"1\" id=\"bb\" refid=\"2\"/>", true },
        { "<p x=\"0.1234567891\"/>", "<p x=\"0.1234567894\"/>", true },
        { "<p x=\"0.123456789\"/>", "<p x=\"0.123456790\"/>", false },
        // The letter e is not numeric: such values are compared as text.
        { "<p x=\"1e-3\"/>", "<p x=\"0.001\"/>", false },
        { "<p x=\"1e-3\"/>", "<p x=\"1e-3\"/>", true },
        { "<p x=\"1\"/>", "<p x=\"1\" y=\"2\"/>", false },
        { "<p x=\"1\"/>", "<p y=\"1\"/>", false },
        { "<p><a v=\"1\"/><a v=\"2\"/></p>", "<p><a v=\"2\"/><a v=\"1\"/></p>", false },
        // Only attributes and children are compared, not tag names.
        { "<p><a/></p>", "<p><b/></p>", true },
        { "<p><a v=\"2\"/></p>", "<p><a v=\"2.0\"/></p>", true },
        { "<p><a v=\"2\"/></p>", "<p><a v=\"2\"/><a/></p>", false },
        // Large values must not fold onto each other modulo 2^32.
        { "<p x=\"1000\"/>", "<p x=\"1004.294967296\"/>", false },
        { "<p x=\"123456789012\"/>", "<p x=\"123456789012.0\"/>", true },
        { "<p x=\"1e300\"/>", "<p x=\"1e300\"/>", true },
        { "<p x=\"\"/>", "<p x=\"0\"/>", true },
    };
    for (const auto& c : cases)
    {
        auto a = xml(c.a), b = xml(c.b);
        // The loop goes on after a mismatch, so the two texts are printed to tell which row
        // failed.
        EXPECT_EQ(xmlElementsAreEquivalent(*a, *b), c.equivalent) << c.a << " vs " << c.b;
    }
}

TEST(PresetEquivalence, NameOfTheTopElementIsIgnored)
{
    Preset a("Halvork", 1.8), b("Halvork", 1.8);
    a.setName("one");
    b.setName("two");
    a.setAttribute("threshold", -12.0);
    b.setAttribute("threshold", -12.0);
    EXPECT_TRUE(a.isEquivalentTo(b));
    EXPECT_FALSE(a.isDifferentFrom(b));
    b.setAttribute("threshold", -11.0);
    EXPECT_TRUE(a.isDifferentFrom(b));
    // Comparing must leave the name in place, although it does not count.
    EXPECT_EQ(a.getName(), "one");

    auto* childA = a.createNewChildElement("band");
    auto* childB = b.createNewChildElement("band");
    // Back to the same threshold, so that the children's names are the one difference left for the
    // next check.
    b.setAttribute("threshold", -12.0);
    childA->setAttribute("name", "x");
    childB->setAttribute("name", "y");
    EXPECT_FALSE(a.isEquivalentTo(b)) << "only the top element's name is ignored";
}

TEST(PresetConstruction, TypeVersionAndCopies)
{
    Preset p("Halvork", 1.8f);
    EXPECT_EQ(p.getTagName(), "preset");
    EXPECT_EQ(p.getType(), "Halvork");
    EXPECT_EQ(p.getStringAttribute("type"), "Halvork");
    // 1.8 as a float is about 1.79999995, which the tolerance of 1e-6 lets through.
    EXPECT_NEAR(p.getDoubleAttribute("version"), 1.8, 1e-6);

    Preset copy(p);
    EXPECT_TRUE(copy.isEquivalentTo(p));
    // The copy has the same attributes, "type" among them, yet getType() is empty: the type and
    // the file are kept apart from the XML and are not copied.
    EXPECT_TRUE(copy.getType().isEmpty());
    EXPECT_EQ(copy.getFile(), juce::File());

    Preset fromElement(*xml("<preset type=\"Halvork\" a=\"1\"><c/></preset>"));
    EXPECT_EQ(fromElement.getNumChildElements(), 1);
    EXPECT_TRUE(fromElement.getType().isEmpty());
}

TEST(PresetFiles, WriteAndReadBack)
{
    const UniqueTemporaryFolder made("preset");
    const juce::File dir(juce::String(made.getPath()));
    Preset p("Halvork", 1.8);
    p.setName("v1.2 vocals");
    p.setAttribute("ratio", 4.0);
    p.createNewChildElement("uistate");
    const auto file = dir.getChildFile("v1.2 vocals.xml");
    ASSERT_TRUE(p.writeToFile(file));

    Preset back(file);
    EXPECT_EQ(back.getTagName(), "preset");
    // Reading from a file does fill in the type and the file, unlike copying a preset or an
    // element.
    EXPECT_EQ(back.getType(), "Halvork");
    EXPECT_EQ(back.getFile(), file);
    EXPECT_TRUE(back.isEquivalentTo(p));
    EXPECT_TRUE(file.loadFileAsString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST(PresetFiles, UnreadableSourcesGiveAnEmptyTmpPreset)
{
    const UniqueTemporaryFolder made("preset");
    const juce::File dir(juce::String(made.getPath()));
    dir.getChildFile("garbage.xml").replaceWithText("this is not xml <<<");
    // The length is given because the data starts with a zero byte, which would end it as text.
    dir.getChildFile("binary.xml").replaceWithData("\0\1\2\3\xff\xfe", 6);
    dir.getChildFile("doctype.xml").replaceWithText(
        "<?xml version=\"1.0\"?><!DOCTYPE preset [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><preset type=\"Halvork\">&x;</preset>");
    {
        // The block closes the stream before the file is read below.
        juce::FileOutputStream big(dir.getChildFile("huge.xml"));
        big.writeText("<preset type=\"Halvork\" a=\"", false, false, nullptr);
        juce::MemoryBlock padding(1024 * 1024, true);
        padding.fillWith('x');
        // 17 pieces of 1 MiB form one attribute value in an otherwise well formed preset, so its
        // size is what gets it refused.
        for (int i = 0; i < 17; ++i)
            big.write(padding.getData(), padding.getSize());
        big.writeText("\"/>", false, false, nullptr);
    }
    dir.getChildFile("folder.xml").createDirectory();

    // /dev/zero never ends, so a reader that tried to read up to the end would hang here, while
    // /dev/null ends at once.
    for (auto path : { dir.getChildFile("missing.xml"), dir.getChildFile("garbage.xml"),
                       dir.getChildFile("binary.xml"), dir.getChildFile("doctype.xml"), dir.getChildFile("huge.xml"),
                       dir.getChildFile("folder.xml"), juce::File("/dev/zero"), juce::File("/dev/null") })
    {
        Preset p(path);
        EXPECT_EQ(p.getTagName(), "tmp") << path.getFullPathName();
        EXPECT_TRUE(p.getType().isEmpty()) << path.getFullPathName();
        EXPECT_EQ(p.getNumAttributes(), 0) << path.getFullPathName();
    }
}

TEST(StoredXml, AcceptsPlainXmlText)
{
    auto e = StoredXml::parseText("<preset type=\"Halvork\"><a/></preset>");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getTagName(), "preset");
    // XML itself demands DOCTYPE in capitals; the lower case form must be refused too.
    EXPECT_EQ(StoredXml::parseText("<!doctype x><x/>"), nullptr);
    EXPECT_EQ(StoredXml::parseText(""), nullptr);
}
