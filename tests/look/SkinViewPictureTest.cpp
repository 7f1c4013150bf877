/*
 * Draws a whole skin panel, and its knob at three values, into picture files for a person to look
 * at. The checks cover sizes, the knob's place and that each file exists; no pixels are compared.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Skin.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "look/SkinTestTools.h"
#include "support/TestPictures.h"

using namespace skintest;

TEST(SkinViewPicture, ThePanelAtThreeScalesAndAKnobThroughItsRange)
{
    TemporaryFolder folders;
    Skin skin;
    ASSERT_TRUE(skin.loadFromFile(writePictureSkin(folders.makeFolder("pictures"), "drive", "link", "level")));
    finishLoading(skin);
    // Comps are numbered in file order: 0 is the knob, 1 the switch, 2 the meter.
    skin.getComp(0)->setValue(0.6);
    skin.getComp(1)->setValue(1.0);
    skin.getComp(2)->setValue(0.7);

    for (auto scale : { 0.5, 1.0, 2.0 })
    {
        SkinGUI panel(&skin, scale);
        EXPECT_EQ(panel.getWidth(), (int) (300 * scale));
        EXPECT_EQ(panel.getHeight(), (int) (160 * scale));
        const auto file = saveTestPicture(panel.createComponentSnapshot(panel.getLocalBounds()), "skinview",
                                          "panel-scale-" + juce::String(scale, 1));
        EXPECT_TRUE(file.existsAsFile());
    }

    SkinGUI panel(&skin, 2.0);
    // Views run in the opposite order to the comps, so of three views the last belongs to comp 0.
    // Its area, 30 40 80 80, doubles to 60 80 160 160.
    auto* knobView = panel.getCompView(2);
    ASSERT_EQ(knobView->getComp(), skin.getComp(0));
    EXPECT_EQ(knobView->getBounds(), juce::Rectangle<int>(60, 80, 160, 160));
    for (auto [name, value] : { std::pair<const char*, double> { "minimum", 0.0 }, { "middle", 0.5 }, { "maximum", 1.0 } })
    {
        skin.getComp(0)->setValue(value);
        // The view is buffered: it draws the new frame once the comp's message has reached it.
        skin.getComp(0)->dispatchPendingMessages();
        const auto file = saveTestPicture(panel.createComponentSnapshot(knobView->getBounds()), "skinview",
                                          juce::String("knob-") + name);
        EXPECT_TRUE(file.existsAsFile());
    }
}
