#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AboutScreen.h"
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

TEST(SkinEditor, AnotherSkinChosenWhileTheEditorShowsRebuildsThePanel)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(skintest::withPictureSkin(1.0));
    auto* product = dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct();
    auto* panel = ui.findOfType<SkinGUI>();
    ASSERT_NE(panel, nullptr);
    EditorHarness::pump();
    ASSERT_EQ(panel->getNumCompViews(), 3);

    auto folder = product->getSkinsFolder().getChildFile("other");
    folder.createDirectory();
    skintest::writePictureSkin(folder, "ratio", "ecoMode", "reduction1");
    product->loadSkin("other");
    skintest::finishLoading(product->getSkin());
    // Every load fits the skin to the screen; back at scale 1 the knob is where it was.
    product->getSkin().setScale(1.0, true);
    EditorHarness::pumpUntil([&] {
        return panel->getNumCompViews() == 3 && panel->getCompView(2)->getComp() != nullptr
               && panel->getCompView(2)->getComp()->getName() == "ratio";
    });
    ASSERT_EQ(panel->getNumCompViews(), 3);
    auto* ratioView = panel->getCompView(2);
    ASSERT_NE(ratioView->getComp(), nullptr);
    EXPECT_EQ(ratioView->getComp()->getName(), "ratio");
    EXPECT_EQ(ratioView->getComponentID(), "Ratio");
    EXPECT_EQ(ui.find("Threshold"), nullptr);

    // The new knob works its parameter.
    auto* ratio = dynamic_cast<ZOLTSkinComp*>(ratioView->getComp())->getParameter();
    ASSERT_NE(ratio, nullptr);
    const auto before = ratio->getNormalised();
    ui.press(*panel, { 70, 80 });
    ui.dragTo(*panel, { 70, 60 });
    ui.dragTo(*panel, { 70, 30 });
    ui.release(*panel, { 70, 30 });
    EXPECT_GT(ratio->getNormalised(), before);
}

// A session keeps the editor's size through the skin's scale: the editor made again from the saved state has
// the size the state records, which is the size it had, for widths whose panel height is not a whole number.
TEST(SkinEditor, TheSavedSizeComesBackWhole)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(skintest::withPictureSkin(1.0));
    auto& frame = ui.getFrame();
    EditorHarness::pump();
    for (const int width : { 613, 777, 1001, 1283 })
    {
        SCOPED_TRACE(width);
        ui.resizeEditor(width, width);
        EditorHarness::pump(100);
        const auto size = ui.getEditor().getBounds();
        juce::MemoryBlock state;
        ui.getProcessor().getStateInformation(state);
        EXPECT_EQ(frame.guiWidth, size.getWidth());
        EXPECT_EQ(frame.guiHeight, size.getHeight());

        for (int restart = 0; restart < 3; ++restart)
        {
            ui.deleteEditor();
            ui.getProcessor().setStateInformation(state.getData(), (int) state.getSize());
            ui.makeEditor();
            EditorHarness::pump(100);
            EXPECT_EQ(ui.getEditor().getBounds().toString(), size.toString()) << "restart " << restart;
            ui.getProcessor().getStateInformation(state);
        }
    }
}

// The resize border takes the editor's whole area after every layout, also the one in which the editor
// adopts the panel's height.
TEST(SkinEditor, TheResizeBorderCoversTheWholeEditorOnceTheSkinSizedIt)
{
    ASSERT_TRUE(TestDisplay::require());
    // At the panel's own size, as on a screen twice its size.
    EditorHarness::Options options;
    options.beforeEditor = [](ZOLTFrame& frame) {
        dynamic_cast<MultiFxFrame&>(frame).getMultiFxProduct()->getSkin().setScale(1.0, true);
    };
    EditorHarness ui(options);
    EditorHarness::pump(100);
    EXPECT_EQ(ui.getEditor().getWidth(), 900);
    EXPECT_EQ(ui.getEditor().getResizer().getBounds(), ui.getEditor().getLocalBounds()) << "the default skin's start";
    for (const int width : { 900, 777, 1001 })
    {
        SCOPED_TRACE(width);
        ui.resizeEditor(width, width);
        EditorHarness::pump(100);
        auto& editor = ui.getEditor();
        EXPECT_EQ(editor.getResizer().getBounds(), editor.getLocalBounds());
        EXPECT_EQ(editor.getAboutScreen()->getBounds(), editor.getLocalBounds());

        // And after a restart at that size.
        juce::MemoryBlock state;
        ui.getProcessor().getStateInformation(state);
        ui.deleteEditor();
        ui.getProcessor().setStateInformation(state.getData(), (int) state.getSize());
        ui.makeEditor();
        EditorHarness::pump(100);
        EXPECT_EQ(ui.getEditor().getResizer().getBounds(), ui.getEditor().getLocalBounds()) << "restarted";
    }
}
