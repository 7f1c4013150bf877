/*
 * Shows a small tree of painted controls in a real window, captures it and checks the pictures,
 * the records and the saved manual. The components carry the keys of the help file as their
 * component IDs, which ties each control to its entry. captureTree writes the pictures below the
 * export folder and adds a record to the entry's variations; writeManual saves these records, and
 * a second DocTool reads them back.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DocTool.h"
#include "HelpTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestWindow.h"

using helptest::HelpFixture;
using helptest::ScopedEnvironment;

HALVORK_SUITE_NEEDS_DISPLAY(DocToolCapture);

namespace
{
struct Painted : public juce::Component
{
    Painted(const juce::String& id, juce::Colour c) : colour(c) { setComponentID(id); }
    void paint(juce::Graphics& g) override { g.fillAll(colour); }
    juce::Colour colour;
};

juce::var variationsOf(DocTool& tool, const juce::String& key)
{
    // The key must have an entry, as the result of getEntry is used directly.
    return tool.getEntry(key)->getProperty("variations");
}
} // namespace

TEST(DocToolCapture, RecordsShowingFrontMostControlsOnceUnlessMulti)
{
    ASSERT_TRUE(TestDisplay::require());
    HelpFixture f;
    f.write(f.productHelpFile(), "#Panel/panel\n#Knob/knob\n#Multi/multi/{\"multi\": true}\n#Covered/covered\n");
    const auto exportFolder = f.folders.root.getChildFile("export");
    ScopedEnvironment env("HALVORK_DOC_EXPORT", exportFolder.getFullPathName());
    f.start();
    auto& tool = f.tool;

    Painted panel("Panel", juce::Colours::darkgrey), knob("Knob", juce::Colours::red),
        multi("Multi", juce::Colours::green), covered("Covered", juce::Colours::blue), cover("", juce::Colours::black),
        glass("", juce::Colours::white);
    panel.setSize(200, 100);
    knob.setBounds(10, 10, 40, 40);
    multi.setBounds(60, 10, 40, 40);
    // Covered spans 120 to 160 across and 10 to 50 down, wholly within the cover, which is added
    // later and so lies in front.
    covered.setBounds(120, 10, 40, 40);
    cover.setBounds(110, 0, 60, 60);
    glass.setBounds(0, 0, 60, 60);
    // The glass lies over the whole knob, so only its zero alpha leaves the knob visible.
    glass.setAlpha(0.0f);
    for (auto* c : { &knob, &multi, &covered, &cover, &glass })
        panel.addAndMakeVisible(c);

    TestWindow window(panel);
    ASSERT_TRUE(window.isShowing());
    tool.captureTree(panel);

    const auto images = exportFolder.getChildFile("images");
    EXPECT_TRUE(images.getChildFile("Panel0.png").existsAsFile());
    EXPECT_TRUE(images.getChildFile("Knob0.png").existsAsFile()) << "a fully transparent cover hides nothing";
    EXPECT_TRUE(images.getChildFile("Multi0.png").existsAsFile());
    EXPECT_FALSE(images.getChildFile("Covered0.png").exists()) << "a covered control is not captured";

    const auto record = variationsOf(tool, "Panel")[0];
    EXPECT_EQ(record["img"].toString(), "Panel0.png");
    EXPECT_EQ((int) record["bounds"]["w"], 200);
    EXPECT_EQ((int) record["bounds"]["x"], panel.getScreenX());
    const auto* children = record["children"].getArray();
    ASSERT_NE(children, nullptr);
    // Covered has an entry but no picture, and the two covers have no ID, so neither kind appears
    // among the children.
    ASSERT_EQ(children->size(), 2);
    EXPECT_EQ((*children)[0]["key"].toString(), "Knob");
    // A child's position is relative to the panel, while the panel's own is on the screen.
    EXPECT_EQ((int) (*children)[0]["bounds"]["x"], 10);
    EXPECT_EQ((int) (*children)[0]["bounds"]["h"], 40);
    EXPECT_EQ((*children)[1]["key"].toString(), "Multi");
    auto png = juce::ImageFileFormat::loadFrom(images.getChildFile("Knob0.png"));
    EXPECT_EQ(png.getBounds(), knob.getLocalBounds());

    // Again: one picture per entry unless "multi", and never one that looks like an earlier one.
    tool.captureTree(panel);
    EXPECT_EQ(variationsOf(tool, "Panel").size(), 1);
    // Multi may hold several pictures, but its green look is unchanged; the yellow one below
    // differs and gets number 1.
    EXPECT_EQ(variationsOf(tool, "Multi").size(), 1);
    multi.colour = juce::Colours::yellow;
    EXPECT_TRUE(tool.captureComponent(multi));
    EXPECT_EQ(variationsOf(tool, "Multi").size(), 2);
    EXPECT_TRUE(images.getChildFile("Multi1.png").existsAsFile());

    // The records go into the manual and come back with the next load.
    ASSERT_TRUE(tool.writeManual());
    DocTool reader;
    reader.setProduct(tool.getProduct());
    EXPECT_EQ(variationsOf(reader, "Multi").size(), 2);
}
