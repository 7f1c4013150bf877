#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DocTool.h"
#include "HelpTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestWindow.h"
#include "support/ThreadCpuTime.h"

#include <functional>

using helptest::HelpFixture;
using helptest::ScopedEnvironment;

HALVORK_SUITE_NEEDS_DISPLAY(HostileHelpFiles);

namespace
{
// A damaged or hostile product help file of one fault's shape, made at any size; the hovered key is the
// control whose help is shown.
struct Shape
{
    const char* name;
    int fullSize;
    std::function<juce::String(int size)> make;
    juce::String hovered;
    std::function<void(DocTool&, int size, const juce::String& text, const juce::String& richText)> check;
};

juce::String repeated(const juce::String& s, int times)
{
    return juce::String::repeatedString(s, times);
}

// The options of a header, with the "multi" flag beside arrays nested to the given depth below it.
juce::String optionsNested(int depth)
{
    return "{\"multi\": true, \"x\": " + repeated("[", depth - 1) + repeated("]", depth - 1) + "}";
}

void expectBoundedText(const juce::String& text, const juce::String& richText)
{
    EXPECT_LE(text.getNumBytesAsUTF8(), DocTool::maximumTextBytes + 3);
    EXPECT_TRUE(text.endsWith("...")) << text.getLastCharacters(40);
    // The bubble: the title, then the text.
    EXPECT_LE(richText.getNumBytesAsUTF8(), DocTool::maximumTextBytes + 100);
}

const Shape shapes[] = {
    { "options nested far too deep", 100000,
      [](int size) {
          return "#Deep/deep/" + repeated("[", size) + "\nkept text\n#Edge/edge/" + optionsNested(64)
                 + "\n#Over/over/" + optionsNested(65) + "\n#After/after\n";
      },
      "Deep",
      [](DocTool& tool, int, const juce::String& text, const juce::String&) {
          auto* deep = tool.getEntry("Deep");
          ASSERT_NE(deep, nullptr);
          EXPECT_TRUE(deep->getProperty("options").isVoid());
          EXPECT_TRUE(deep->getProperty("multi").isVoid());
          EXPECT_EQ(tool.getTitle("Deep"), "deep");
          EXPECT_EQ(text, "kept text\n");
          EXPECT_TRUE((bool) tool.getEntry("Edge")->getProperty("multi")) << "64 levels are read";
          EXPECT_TRUE(tool.getEntry("Over")->getProperty("options").isVoid()) << "65 are not";
          EXPECT_NE(tool.getEntry("After"), nullptr);
      } },
    { "options with many properties", 100000,
      [](int size) {
          juce::MemoryOutputStream out;
          out << "#Wide/wide/{\"multi\": true";
          for (int i = 0; i < size; ++i)
              out << ", \"p" << i << "\": 0";
          out << "}\nwide text\n";
          return out.toUTF8();
      },
      "Wide",
      [](DocTool& tool, int, const juce::String& text, const juce::String&) {
          EXPECT_EQ(text, "wide text\n");
          EXPECT_TRUE(tool.getEntry("Wide")->getProperty("options").isVoid());
      } },
    { "a long title referenced many times", 1000,
      [](int size) { return "#T/" + repeated("x", 20000) + "\n#Refs/refs\nsee " + repeated("#T ", size) + "\n"; },
      "Refs",
      [](DocTool& tool, int, const juce::String& text, const juce::String& richText) {
          expectBoundedText(text, richText);
          EXPECT_TRUE(text.startsWith("see " + repeated("x", 100)));
          const auto title = tool.getTitle("T");
          EXPECT_TRUE(title.startsWith(repeated("x", 100)) && title.endsWith("..."));
          EXPECT_LE(title.getNumBytesAsUTF8(), DocTool::maximumTextBytes + 3);
      } },
    { "many headers", 150000,
      [](int size) {
          juce::MemoryOutputStream out;
          for (int i = 0; i < size; ++i)
              out << "#h" << i << "\n";
          out << "#Last/last\nsee #h0 and ##h1\n";
          return out.toUTF8();
      },
      "Last",
      [](DocTool& tool, int size, const juce::String& text, const juce::String&) {
          EXPECT_EQ(tool.getKeys().size(), size + 1);
          EXPECT_EQ(tool.getTitle("h" + juce::String(size / 2)), "h" + juce::String(size / 2));
          EXPECT_EQ(text, "see h0 and h1\n");
      } },
    { "many lines", 400000, [](int size) { return "#Long/long\n" + repeated("ab\n", size); }, "Long",
      [](DocTool& tool, int size, const juce::String& text, const juce::String& richText) {
          EXPECT_EQ(tool.getEntry("Long")->getProperty("text").toString(), repeated("ab\n", size));
          expectBoundedText(text, richText);
      } },
};
} // namespace

// Each shape is read at full size and at a quarter of it: the program neither crashes nor grows a help text
// past its bound, and the time (this thread's processor time, the smallest of a few runs) grows no faster than
// the file. Linear is a ratio of 4 (a little more where the larger tables fall out of the caches), quadratic 16.
TEST(HostileHelpFiles, EachFaultsShapeLoadsAndShowsWithinItsBoundInLinearTime)
{
    HelpFixture f;
    auto& product = f.start();
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        double seconds[2] = { 1.0e9, 1.0e9 };
        for (int run = 0; run < 3; ++run)
            for (int full = 0; full < 2; ++full)
            {
                const int size = full ? shape.fullSize : shape.fullSize / 4;
                f.write(f.productHelpFile(), shape.make(size));
                const auto start = threadCpuSeconds();
                DocTool tool;
                tool.setProduct(&product);
                juce::Component hovered;
                hovered.setComponentID(shape.hovered);
                const auto richText = tool.createRichText(&hovered).getText();
                const auto text = tool.getText(shape.hovered);
                seconds[full] = std::min(seconds[full], threadCpuSeconds() - start);
                if (full && run == 0)
                    shape.check(tool, size, text, richText);
            }
        RecordProperty(juce::String(shape.name).replaceCharacter(' ', '_').toStdString(),
                       juce::String(seconds[0], 4).toStdString() + " s, " + juce::String(seconds[1], 4).toStdString()
                           + " s");
        EXPECT_LT(seconds[1], 10.0 * std::max(seconds[0], 1.0e-4))
            << "a quarter took " << seconds[0] << " s, the whole " << seconds[1] << " s";
    }
}

// Entries keyed by component IDs that name other places (the makers' editor stores an entry for any ID, a skin
// gives its comps any ID): every file the export writes is one plain name inside its folder, and different
// keys keep different pictures.
TEST(HostileHelpFiles, ExportWritesEveryFileInsideItsFolder)
{
    ASSERT_TRUE(TestDisplay::require());
    HelpFixture f;
    const auto exportFolder = f.folders.root.getChildFile("export");
    ScopedEnvironment env("HALVORK_DOC_EXPORT", exportFolder.getFullPathName());
    auto& product = f.start();
    auto& tool = f.tool;
    const auto before = f.folders.root.findChildFiles(juce::File::findFiles, true, "*");

    const juce::String keys[] = { "../../escaped", "..", f.folders.root.getChildFile("absolute").getFullPathName(),
                                  "a/b", "a%2Fb", "back\\slash", "x:y", "line\nbreak" };
    juce::Component panel;
    panel.setSize(40 * (int) std::size(keys), 40);
    // Each control looks different, as a capture that looks like an earlier one is not kept.
    struct Painted : public juce::Component
    {
        void paint(juce::Graphics& g) override { g.fillAll(juce::Colour((juce::uint32) (0xff000000 + 40 * getX()))); }
    };
    juce::OwnedArray<juce::Component> controls;
    for (const auto& key : keys)
    {
        juce::DynamicObject::Ptr entry = new juce::DynamicObject();
        entry->setProperty("key", key);
        entry->setProperty("title", "t");
        entry->setProperty("text", "help\n");
        entry->setProperty("source", product.getName());
        tool.storeEntry(key, entry);
        auto* c = controls.add(new Painted());
        c->setComponentID(key);
        c->setBounds(40 * (controls.size() - 1), 0, 30, 30);
        panel.addAndMakeVisible(c);
    }
    TestWindow window(panel);
    ASSERT_TRUE(window.isShowing());
    tool.captureTree(panel);
    EXPECT_TRUE(tool.writeManual());
    EXPECT_TRUE(tool.saveHelpFile());
    EXPECT_TRUE(tool.saveScreenshot(panel, true));

    for (const auto& file : f.folders.root.findChildFiles(juce::File::findFiles, true, "*"))
        if (! before.contains(file))
            EXPECT_TRUE(file.isAChildOf(exportFolder)) << file.getFullPathName();
    const auto images = exportFolder.getChildFile("images");
    juce::StringArray names;
    for (const auto& key : keys)
    {
        SCOPED_TRACE(key);
        const auto variations = tool.getEntry(key)->getProperty("variations");
        ASSERT_EQ(variations.size(), 1);
        const auto name = variations[0]["img"].toString();
        EXPECT_TRUE(images.getChildFile(name).existsAsFile()) << name;
        EXPECT_EQ(images.getChildFile(name).getParentDirectory(), images) << name;
        names.addIfNotAlreadyThere(name);
    }
    EXPECT_EQ(names.size(), (int) std::size(keys)) << names.joinIntoString(" ");
    EXPECT_EQ(images.findChildFiles(juce::File::findFiles, false, "*.png").size(), (int) std::size(keys));
}
