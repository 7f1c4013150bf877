#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioItemComp.h"
#include "IconButton.h"
#include "MultiFXChainElement.h"
#include "MultiFXGUI.h"
#include "MultiFxProduct.h"
#include "ZOLTFrame.h"
#include "MuteButton.h"
#include "NamableObjectLabel.h"
#include "ToolbarSlider.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTHistory.h"
#include "model/AudioItemTestTools.h"
#include "support/EditorHarness.h"
#include "support/TestPictures.h"

// Item rows and element views inside the program's own editor, driven through its window: the product's
// view without a skin, and a row's edits undone with the editor's keys.

HALVORK_SUITE_NEEDS_DISPLAY(ItemRowsInEditor);

TEST(ItemRowsInEditor, TheProgramWithoutASkinShowsTheElementsFallbackView)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness::Options options;
    options.withSkins = false;
    EditorHarness ui(options);
    auto* fallback = ui.findOfType<MultiFXGUI>();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback, ui.getEditor().getProductView());
    EXPECT_TRUE(fallback->isShowing());
    ASSERT_EQ(fallback->getNumSliders(), 5);
    // The editor keeps its minimum size and the view follows it: every square lies inside the view.
    for (int i = 0; i < 5; ++i)
    {
        const auto bounds = fallback->getSlider(i)->getBounds();
        EXPECT_TRUE(fallback->getSlider(i)->isShowing());
        EXPECT_EQ(bounds.getWidth(), bounds.getHeight());
        EXPECT_TRUE(fallback->getLocalBounds().contains(bounds)) << i << " " << bounds.toString();
        if (i > 0)
            EXPECT_EQ(bounds.getX(), fallback->getSlider(i - 1)->getRight());
    }
    // A rebuild of the row (the element's change message, as after a preset load) keeps the view's place.
    const auto placed = fallback->getBounds();
    auto* element = dynamic_cast<MultiFxProduct*>(ui.getFrame().getProduct())->getElement();
    element->sendChangeMessage();
    element->dispatchPendingMessages();
    EXPECT_EQ(fallback->getBounds(), placed);
    ASSERT_EQ(fallback->getNumSliders(), 5);
    EXPECT_TRUE(fallback->getLocalBounds().contains(fallback->getSlider(4)->getBounds()));

    auto& view = ui.getEditor();
    EXPECT_TRUE(saveTestPicture(view.createComponentSnapshot(view.getLocalBounds()), "editor", "editor-without-skin")
                    .existsAsFile());
}

TEST(ItemRowsInEditor, WithTheShippedSkinTheProgramShowsNoFallbackView)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui;
    ASSERT_NE(ui.getEditor().getProductView(), nullptr);
    EXPECT_EQ(ui.findOfType<MultiFXGUI>(), nullptr);
}

TEST(ItemRowsInEditor, ARowsEditsAreUndoneWithTheEditorsKeys)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness::Options options;
    options.withSkins = false;
    EditorHarness ui(options);
    auto& editor = ui.getEditor();
    auto* history = editor.getHistory();
    ASSERT_NE(history, nullptr);

    TestItemList list;
    auto* locked = new TestItem("locked");
    auto* loose = new TestItem("loose");
    locked->moveTo(&list, -1, nullptr);
    loose->moveTo(&list, -1, nullptr);
    locked->getLockedParameter().setValue(nullptr, {}, true, 1);
    AudioItemComp lockedRow(locked), looseRow(loose);
    int y = 60;
    for (auto* row : { &lockedRow, &looseRow })
    {
        editor.getProductView()->addAndMakeVisible(*row);
        row->setBounds(560, y, 240, 24);
        y += 30;
    }
    ui.pump();

    // Rename by typing into the name.
    ui.doubleClick(looseRow.getNameLabel());
    ASSERT_TRUE(ui.pumpUntil([&] { return looseRow.getNameLabel().getCurrentTextEditor() != nullptr; }));
    looseRow.getNameLabel().getCurrentTextEditor()->selectAll();
    for (auto c : juce::String("lead"))
        ui.press(juce::KeyPress((int) c, {}, c));
    ui.press(juce::KeyPress(juce::KeyPress::returnKey));
    EXPECT_TRUE(ui.pumpUntil([&] { return loose->getName() == "lead"; }));

    // Mute from its button.
    ui.click(looseRow.getMuteButton());
    EXPECT_TRUE(loose->isMuted());

    // The locked item stays; the other goes to the trash as one step, and Ctrl+Z brings it back.
    const auto steps = history->getUndoDescriptions().size();
    ui.click(lockedRow.getDeleteButton());
    EXPECT_EQ(locked->getList(), &list);
    EXPECT_EQ(history->getUndoDescriptions().size(), steps);
    ui.click(looseRow.getDeleteButton());
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(history->getUndoDescription(), "remove");
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(loose->getList(), &list);
    EXPECT_TRUE(ui.pressCtrl('y'));
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_EQ(list.getItem(1), loose);
}
