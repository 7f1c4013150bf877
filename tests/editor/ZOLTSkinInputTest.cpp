/*
 * Sends mouse input to the skin panel of a running editor and checks what reaches the parameters
 * and the undo history. SkinOnEditor owns the editor and finds parameters and sliders by name,
 * while the mouse positions are fixed points on the skin at scale 1. Starting values are set
 * without a history, so the gesture under test is the only step that can be undone. Most tests
 * undo once and compare with the starting value.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "CompPopup.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "Parameter.h"
#include "SkinCompControll.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "ZOLTHistory.h"
#include "ZOLTSkin.h"
#include "ZOLTSkinComp.h"
#include "ZOLTSkinCompParameterSlider.h"
#include "editor/SkinEditorTools.h"

using namespace skintest;

HALVORK_SUITE_NEEDS_DISPLAY(ZOLTSkinInput);

namespace
{
// The real editor of a processor showing the picture skin at scale 1.
struct SkinOnEditor
{
    SkinOnEditor()
    {
        // The editor in ui is built by its initialiser before this body runs, so the loop can
        // deliver the messages its creation left behind.
        EditorHarness::pump();
    }

    MultiFxProduct& product() { return *dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct(); }
    ZOLTSkin& skin() { return product().getSkin(); }
    SkinGUI& panel() { return *ui.findOfType<SkinGUI>(); }
    Parameter& parameter(const juce::String& name) { return *product().getElement()->getParameters()[indexOf(name)]; }
    int indexOf(const juce::String& name)
    {
        const auto parameters = product().getElement()->getParameters();
        for (int i = 0; i < parameters.size(); ++i)
            if (parameters[i]->getName() == name)
                return i;
        return -1;
    }
    // Goes by the name of the skin comp, not of the parameter. Gives null when no comp has that
    // name or its control is not a parameter slider, so callers check before use.
    ZOLTSkinCompParameterSlider* sliderFor(const juce::String& id)
    {
        for (int i = 0; i < panel().getNumCompViews(); ++i)
            if (auto* host = panel().getCompControl(i); host->getComp() != nullptr && host->getComp()->getName() == id)
                return dynamic_cast<ZOLTSkinCompParameterSlider*>(host->getControl());
        return nullptr;
    }
    ZOLTHistory& history() { return *ui.getFrame().getHistory(); }

    juce::Point<int> knob() const { return { 70, 80 }; }
    // Moves in two halves, so a drag delivers more than one change: -100 goes by way of -50. Those
    // changes must still end up as a single undo step.
    void dragBy(int dy)
    {
        ui.press(panel(), knob());
        ui.dragTo(panel(), knob() + juce::Point<int>(0, dy / 2));
        ui.dragTo(panel(), knob() + juce::Point<int>(0, dy));
        ui.release(panel(), knob() + juce::Point<int>(0, dy));
    }

    EditorHarness ui { withPictureSkin(1.0) };
};
} // namespace

TEST(ZOLTSkinInput, ADragOverAKnobIsOneUndoStepNamedAfterItsControl)
{
    ASSERT_TRUE(TestDisplay::require());
    SkinOnEditor e;
    auto* slider = e.sliderFor("threshold");
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isVisible());
    // Fully transparent yet visible: it is there for input and adds nothing to the skin's picture.
    EXPECT_EQ(slider->getAlpha(), 0.0f);
    auto& threshold = e.parameter("threshold");
    threshold.setNormalised(nullptr, true, 0.5);

    // The whole range per 500 pixels, upwards.
    e.dragBy(-100);
    EXPECT_NEAR(threshold.getNormalised(), 0.7, 1e-9);
    EXPECT_EQ(e.history().getUndoDescription(), slider->getNameText());
    EXPECT_TRUE(e.history().undo());
    EXPECT_NEAR(threshold.getNormalised(), 0.5, 1e-9);
    EXPECT_FALSE(e.history().canUndo());
}

TEST(ZOLTSkinInput, AWheelGestureIsOneUndoStepUntilItsTimerEndsIt)
{
    ASSERT_TRUE(TestDisplay::require());
    SkinOnEditor e;
    auto* slider = e.sliderFor("threshold");
    ASSERT_NE(slider, nullptr);
    auto& threshold = e.parameter("threshold");
    threshold.setNormalised(nullptr, true, 0.5);
    // The step is asked of the parameter instead of written out, so the check holds for whatever
    // step size it has.
    const auto step = threshold.getStepSize({}, true);

    e.ui.moveTo(e.panel(), e.knob());
    TestMouse::wheel(e.panel(), e.knob(), 0.5f);
    TestMouse::wheel(e.panel(), e.knob(), 0.5f);
    EXPECT_NEAR(threshold.getNormalised(), 0.5 + 2 * step, 1e-9);
    // Ends the gesture at once instead of waiting for the timer; both wheel turns then form the
    // one step checked below.
    EditorHarness::fireTimer(*slider);
    EXPECT_EQ(e.history().getUndoDescription(), "change \"" + slider->getNameText() + "\"");
    EXPECT_TRUE(e.history().undo());
    EXPECT_NEAR(threshold.getNormalised(), 0.5, 1e-9);
    EXPECT_FALSE(e.history().canUndo());
}

TEST(ZOLTSkinInput, ACtrlClickResetsToTheDefaultAsOneUndoStep)
{
    ASSERT_TRUE(TestDisplay::require());
    SkinOnEditor e;
    auto& threshold = e.parameter("threshold");
    // Recorded nowhere in the history, so the undo below can only take back the reset and must
    // return to 0.3.
    threshold.setNormalised(nullptr, true, 0.3);
    e.ui.holdModifiers(juce::ModifierKeys::ctrlModifier);
    e.ui.click(e.panel(), e.knob());
    // Released before the checks, so that Ctrl does not stay held for later input.
    e.ui.releaseModifiers();
    EXPECT_EQ(threshold.getValue(), threshold.getDefault());
    EXPECT_TRUE(e.history().undo());
    EXPECT_NEAR(threshold.getNormalised(), 0.3, 1e-9);
}

TEST(ZOLTSkinInput, ADisplayOnlyCompFollowsItsParameterButTakesNoInput)
{
    ASSERT_TRUE(TestDisplay::require());
    SkinOnEditor e;
    auto* meter = e.sliderFor("input1");
    ASSERT_NE(meter, nullptr);
    EXPECT_FALSE(meter->isVisible());
    auto& input = e.parameter("input1");
    const auto before = input.getValue();
    // A drag of 60 pixels, which on the threshold knob would move the value by 60 / 500 = 0.12.
    e.ui.press(e.panel(), { 260, 80 });
    e.ui.dragTo(e.panel(), { 260, 20 });
    e.ui.release(e.panel(), { 260, 20 });
    EXPECT_EQ(input.getValue(), before);
    EXPECT_FALSE(e.history().canUndo());

    // Set from code, the value must still reach the comp: only the mouse is shut out.
    input.setNormalised(nullptr, true, 0.5);
    EXPECT_DOUBLE_EQ(e.skin().findComp("input1")->getValue(), 0.5);
}

TEST(ZOLTSkinInput, ASwitchClickTogglesItsParameter)
{
    ASSERT_TRUE(TestDisplay::require());
    SkinOnEditor e;
    auto& ms = e.parameter("ms");
    const auto before = ms.getNormalised();
    e.ui.click(e.panel(), { 165, 80 });
    EXPECT_NE(ms.getNormalised(), before);
    EXPECT_TRUE(e.history().undo());
    EXPECT_EQ(ms.getNormalised(), before);
}

TEST(ZOLTSkinInput, ValuePopupsFollowTheSkinsReadoutSetting)
{
    ASSERT_TRUE(TestDisplay::require());
    SkinOnEditor e;
    auto* slider = e.sliderFor("threshold");
    ASSERT_NE(slider, nullptr);
    const auto popupShows = [] {
        // Asks without creating, so that looking for the pop-up does not bring one into being.
        auto* popup = CompPopup::getInstanceWithoutCreating();
        return popup != nullptr && popup->isVisible();
    };

    // Off for the product's skin: a drag shows no value pop-up.
    EXPECT_FALSE(slider->arePopupsAllowed());
    e.ui.press(e.panel(), e.knob());
    e.ui.dragTo(e.panel(), e.knob() + juce::Point<int>(0, -10));
    EXPECT_FALSE(popupShows());
    e.ui.release(e.panel(), e.knob() + juce::Point<int>(0, -10));

    e.skin().setShowPopups(true);
    EXPECT_TRUE(slider->arePopupsAllowed());
    EXPECT_TRUE(e.panel().areReadoutsShown());
    // With pop-ups allowed, the press alone must show the value, before any movement.
    e.ui.press(e.panel(), e.knob());
    EXPECT_TRUE(popupShows());
    e.ui.release(e.panel(), e.knob());
    // The pop-up is one shared instance and not part of this editor, so it is closed here instead
    // of staying for the next test.
    CompPopup::dismiss();
}
