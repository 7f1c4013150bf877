#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "CompPopup.h"
#include "MultiFXChainElemtGUI.h"
#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "MultiFxToolbar.h"
#include "Parameter.h"
#include "ParameterSlider.h"
#include "PresetListBase.h"
#include "SkinCompControll.h"
#include "SkinGUI.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTHistory.h"
#include "ZOLTSkin.h"
#include "ZOLTSkinComp.h"
#include "ZOLTSkinCompParameterSlider.h"
#include "look/SkinTestTools.h"
#include "support/EditorHarness.h"

// Gestures on the program's own controls in its editor with the shipped skin, through the window: each
// drag, toggle and wheel gesture is exactly one step of the undo history, back to the value at its start.

HALVORK_SUITE_NEEDS_DISPLAY(SliderGesturesInEditor);

namespace
{
class SliderGesturesInEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestDisplay::require());
        ui = std::make_unique<EditorHarness>();
        skintest::finishLoading(product().getSkin());
        ASSERT_TRUE(EditorHarness::pumpUntil([&] { return skinSlider("revision") != nullptr; }));
        history().clear();
    }

    void TearDown() override
    {
        if (ui == nullptr)
            return;
        ui->releaseModifiers();
        CompPopup::dismiss();
        ui.reset();
    }

    MultiFxProduct& product() { return *dynamic_cast<MultiFxFrame&>(ui->getFrame()).getMultiFxProduct(); }
    ZOLTHistory& history() { return *ui->getFrame().getHistory(); }
    int steps() { return history().getUndoDescriptions().size(); }
    MultiFxToolbar& toolbar() { return *dynamic_cast<MultiFxToolbar*>(ui->getEditor().getToolbar()); }

    ParameterSlider* skinSlider(const juce::String& id)
    {
        auto* panel = ui->findOfType<SkinGUI>();
        if (panel == nullptr)
            return nullptr;
        for (int i = 0; i < panel->getNumCompViews(); ++i)
            if (auto* host = panel->getCompControl(i); host != nullptr && host->getComp() != nullptr
                                                        && host->getComp()->getName() == id)
                return dynamic_cast<ZOLTSkinCompParameterSlider*>(host->getControl());
        return nullptr;
    }

    // The slider's options menus are counted instead of shown.
    ParameterSlider& recorded(ParameterSlider* s)
    {
        EXPECT_NE(s, nullptr);
        s->showOptionsMenu = [this](Parameter&, ParameterSlider&) { ++menus; };
        return *s;
    }

    static juce::Point<int> centre(juce::Component& c) { return c.getLocalBounds().getCentre(); }

    // Undoes every step there is; answers how many.
    int undoAll()
    {
        int undone = 0;
        while (history().canUndo() && history().undo())
            ++undone;
        return undone;
    }

    std::unique_ptr<EditorHarness> ui;
    int menus = 0;
};
} // namespace

TEST_F(SliderGesturesInEditor, ADragBackToItsPressPointIsStillOneDragStep)
{
    struct Case
    {
        const char* what;
        std::function<ParameterSlider*()> find;
        double start;
        juce::ModifierKeys keys;
        int up;
        double expected; // the value the drag leaves (a drag step back at the press row changes nothing)
    };
    // 500 pixels cross the range, 5000 with Ctrl (the fine-drag key, which resets only a click); the
    // transparent knob over the skin drags the four choices of "revision" too.
    const Case cases[] = {
        { "toolbar dry", [&] { return toolbar().getDrySlider(); }, 0.5, {}, 60, 0.62 },
        { "toolbar dry with ctrl", [&] { return toolbar().getDrySlider(); }, 0.5, juce::ModifierKeys::ctrlModifier, 60, 0.512 },
        { "skin revision", [&] { return skinSlider("revision"); }, 0.0, {}, 300, 2.0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto& s = recorded(c.find());
        auto& p = *s.getParameter();
        p.setValue(nullptr, {}, true, c.start);
        history().clear();
        menus = 0;
        // Away from the previous case's press, so that the two presses do not make a double click.
        const auto at = centre(s) + juce::Point<int>((int) (&c - cases) * 3, 0);

        ui->holdModifiers(c.keys);
        TestMouse::press(s, at);
        TestMouse::dragTo(s, at + juce::Point<int>(0, -c.up / 2));
        TestMouse::dragTo(s, at + juce::Point<int>(0, -c.up));
        const double dragged = p.getValue();
        TestMouse::dragTo(s, at);
        TestMouse::release(s, at);
        ui->releaseModifiers();

        EXPECT_NEAR(dragged, c.expected, 1e-9);
        EXPECT_EQ(p.getValue(), dragged) << "no reset, toggle or menu after a drag";
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(steps(), 1);
        EXPECT_EQ(history().getUndoDescription(), s.getNameText());
        EXPECT_TRUE(history().undo());
        EXPECT_NEAR(p.getValue(), c.start, 1e-9);
        EXPECT_TRUE(history().redo());
        EXPECT_EQ(p.getValue(), dragged);
    }
}

TEST_F(SliderGesturesInEditor, ADragOnTheSkinsTwoOptionSwitchIsOneStepBackToItsStart)
{
    auto& s = recorded(skinSlider("ms"));
    auto& ms = *s.getParameter();
    ms.setValue(nullptr, {}, true, 0.0);
    history().clear();
    TestMouse::press(s, centre(s));
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, -200));
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, -400));
    TestMouse::release(s, centre(s) + juce::Point<int>(0, -400));

    EXPECT_EQ(ms.getValue(), 1.0) << "the drag set it and the release did not toggle it back";
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(steps(), 1);
    EXPECT_TRUE(history().undo());
    EXPECT_EQ(ms.getValue(), 0.0);
    EXPECT_FALSE(history().canUndo());

    // A click on it still toggles, as one step.
    TestMouse::click(s, centre(s) + juce::Point<int>(3, 0));
    EXPECT_EQ(ms.getValue(), 1.0);
    EXPECT_TRUE(history().undo());
    EXPECT_EQ(ms.getValue(), 0.0);
}

TEST_F(SliderGesturesInEditor, WheelGesturesOnTwoSlidersAreStepsOfTheirOwn)
{
    auto& dry = *toolbar().getDrySlider();
    auto& wet = *toolbar().getWetSlider();
    auto& a = *dry.getParameter();
    auto& b = *wet.getParameter();
    a.setValue(nullptr, {}, true, 0.5);
    b.setValue(nullptr, {}, true, 0.5);
    history().clear();

    // A tenth of the range per notch; no timer runs between the notches (all within 500 ms).
    TestMouse::wheel(dry, centre(dry), 0.5f);
    TestMouse::wheel(wet, centre(wet), 0.5f);
    TestMouse::wheel(dry, centre(dry), 0.5f);
    EXPECT_NEAR(a.getValue(), 0.7, 1e-9);
    EXPECT_NEAR(b.getValue(), 0.6, 1e-9);
    EXPECT_EQ(steps(), 3);

    EXPECT_EQ(history().getUndoDescription(), "change \"" + dry.getNameText() + "\"");
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(a.getValue(), 0.6, 1e-9);
    EXPECT_NEAR(b.getValue(), 0.6, 1e-9) << "one undo reverts only the last slider's gesture";
    EXPECT_EQ(history().getUndoDescription(), "change \"" + wet.getNameText() + "\"");
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(b.getValue(), 0.5, 1e-9);
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(a.getValue(), 0.5, 1e-9);
    EXPECT_FALSE(history().canUndo());

    // A press on another slider ends an open wheel gesture too.
    TestMouse::wheel(dry, centre(dry), 0.5f);
    TestMouse::press(wet, centre(wet) + juce::Point<int>(3, 0));
    TestMouse::dragTo(wet, centre(wet) + juce::Point<int>(3, -50));
    TestMouse::release(wet, centre(wet) + juce::Point<int>(3, -50));
    TestMouse::wheel(dry, centre(dry), 0.5f);
    EXPECT_EQ(steps(), 3);
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(a.getValue(), 0.6, 1e-9);
    EXPECT_NEAR(b.getValue(), 0.6, 1e-9);
}

TEST_F(SliderGesturesInEditor, ASnapshotRecalledDuringADragEndsItAndUndoGoesBackToTheStart)
{
    auto& s = recorded(toolbar().getDrySlider());
    auto& dry = *s.getParameter();
    auto* list = product().getPresetList();
    ASSERT_NE(list, nullptr);
    dry.setValue(nullptr, {}, true, 0.1);
    ASSERT_TRUE(list->addSnapshot());
    const int snapshot = list->getNumSnapshots() - 1;
    dry.setValue(nullptr, {}, true, 0.3);
    history().clear();

    TestMouse::press(s, centre(s));
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, -50));
    EXPECT_NEAR(dry.getValue(), 0.4, 1e-9);
    // The snapshot is recalled as the snapshot row does it, while the button is still held.
    history().beginNewTransaction("load snapshot");
    list->recallSnapshot(snapshot, &history());
    EXPECT_NEAR(dry.getValue(), 0.1, 1e-9);
    // The drag goes on from the recalled value: 50 more pixels up.
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, -100));
    EXPECT_NEAR(dry.getValue(), 0.2, 1e-9);
    TestMouse::release(s, centre(s) + juce::Point<int>(0, -100));
    EXPECT_NEAR(dry.getValue(), 0.2, 1e-9);
    EXPECT_EQ(menus, 0);

    // The rest of the drag is a step of its own, after the recall.
    EXPECT_EQ(history().getUndoDescription(), s.getNameText());
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(dry.getValue(), 0.1, 1e-9);
    undoAll();
    EXPECT_NEAR(dry.getValue(), 0.3, 1e-9) << "undo goes back to the value before the first step";
    while (history().canRedo() && history().redo())
        ;
    EXPECT_NEAR(dry.getValue(), 0.2, 1e-9);
}

TEST_F(SliderGesturesInEditor, TheProductsOwnElementRefusesDeletionFromItsRow)
{
    auto* element = product().getElement();
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->isRemovable());
    MultiFXChainElemtGUI row(element);
    ui->getEditor().getProductView()->addAndMakeVisible(row);
    row.setBounds(100, 60, 300, 24);
    ui->pump();
    ASSERT_TRUE(row.getDeleteButton().isShowing());

    ui->click(row.getDeleteButton());
    EXPECT_EQ(history().getTrash().size(), 0) << "the product still owns it";
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(product().getElement(), element);
    ui->getEditor().getProductView()->removeChildComponent(&row);

    // Clearing the history and deleting the processor (at the end of the test) delete it once.
    history().clear();
}
