#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTSkinComp.h"
#include "editor/SkinEditorTools.h"

HALVORK_SUITE_NEEDS_DISPLAY(SkinEditor);

TEST(SkinEditor, TheEditorShowsTheProductsSkinAtItsScale)
{
    ASSERT_TRUE(TestDisplay::require());
    for (auto scale : { 0.5, 1.0, 2.0 })
    {
        SCOPED_TRACE(scale);
        EditorHarness ui(skintest::withPictureSkin(scale));
        auto* panel = ui.findOfType<SkinGUI>();
        ASSERT_NE(panel, nullptr);
        EditorHarness::pumpUntil([&] { return panel->getWidth() == (int) (300 * scale); });
        EXPECT_EQ(panel->getWidth(), (int) (300 * scale));
        EXPECT_EQ(panel->getHeight(), (int) (160 * scale));
        EXPECT_EQ(ui.getEditor().getWidth(), panel->getWidth());
        EXPECT_DOUBLE_EQ(dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct()->getSkin().getScale(), scale);

        // The comps are bound to the element's parameters: their views show the parameters' values.
        auto& skin = dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct()->getSkin();
        for (int i = 0; i < skin.getNumComps(); ++i)
            EXPECT_NE(dynamic_cast<ZOLTSkinComp*>(skin.getComp(i))->getParameter(), nullptr) << skin.getComp(i)->getName();
        EXPECT_TRUE(ui.snapshot("skineditor", "editor-scale-" + juce::String(scale, 1)).existsAsFile());
    }
}

TEST(SkinEditor, ResizingTheEditorChangesTheSkinsScaleAndSettles)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(skintest::withPictureSkin(1.0));
    auto& skin = dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct()->getSkin();
    auto* panel = ui.findOfType<SkinGUI>();
    ASSERT_NE(panel, nullptr);
    EditorHarness::pump();

    // Twice as wide, the bars above and below the panel as high as before.
    const int bars = ui.getEditor().getHeight() - panel->getHeight();
    ui.resizeEditor(600, bars + 320);
    EditorHarness::pump(200);
    EXPECT_NEAR(skin.getScale(), 2.0, 0.01);
    const auto settled = panel->getBounds();
    const auto editorSize = ui.getEditor().getBounds();
    EXPECT_NEAR(settled.getWidth(), 600, 2);
    EXPECT_EQ(settled.getHeight(), (int) (160 * skin.getScale()));

    // Nothing moves any more: the panel's adoption and the editor's layout agree.
    EditorHarness::pump(200);
    EXPECT_EQ(panel->getBounds(), settled);
    EXPECT_EQ(ui.getEditor().getBounds(), editorSize);
    // Every view follows the scale.
    auto* knobView = dynamic_cast<SkinCompGUI*>(ui.find("Threshold"));
    ASSERT_NE(knobView, nullptr);
    EXPECT_EQ(knobView->getBounds(), BoundsDriver::scaleOutwards({ 30, 40, 80, 80 }, skin.getScale()));
}
