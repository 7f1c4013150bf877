#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioItemComp.h"
#include "AudioItemCompLight.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "IconButton.h"
#include "MuteButton.h"
#include "NamableObjectLabel.h"
#include "SoloButton.h"
#include "look/DragAndDropTestTools.h"
#include "model/AudioItemTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestPictures.h"
#include "support/TestWindow.h"

// Item rows on the desktop, driven by mouse and key input through the window's peer: selection, renaming,
// mute and solo, deleting (never a locked item) and drops on a row's zones, each checked on the model and
// on the window's undo history.

HALVORK_SUITE_NEEDS_DISPLAY(ItemRows);

namespace
{
const juce::StringArray names { "kick", "snare", "hats", "bass" };

// A list of four items with a row each, in a window that is the drag container and hands out a history.
struct RowScene
{
    RowScene()
    {
        for (const auto& n : names)
            (new TestItem(n))->moveTo(&list, -1, nullptr);
        for (int i = 0; i < list.size(); ++i)
        {
            auto row = list.getItem(i)->createListRowComponent();
            auto* full = dynamic_cast<AudioItemComp*>(row.release());
            rows.add(full);
            window.addAndMakeVisible(full);
            full->setBounds(10, 10 + 30 * i, 300, 24);
        }
    }
    ~RowScene()
    {
        // The drag component does not own what it carries.
        GrovlinTreeItemDragAndDropComponent::getInstance()->clear();
        rows.clear();
    }

    AudioItem& item(int i) { return *dynamic_cast<AudioItem*>(list.getItem(i)); }
    juce::Point<int> in(juce::Component& c, juce::Point<int> p) { return window.getLocalPoint(&c, p); }
    // A click in the middle of a component with the given keys held.
    void click(juce::Component& c, juce::ModifierKeys keys = {})
    {
        juce::ModifierKeys::currentModifiers = keys;
        TestMouse::click(window, in(c, c.getLocalBounds().getCentre()));
        juce::ModifierKeys::currentModifiers = {};
        // The items' change messages reach the rows' buttons.
        for (int i = 0; i < list.size(); ++i)
            static_cast<juce::ChangeBroadcaster*>(list.getItem(i))->dispatchPendingMessages();
    }
    juce::StringArray selectedNames()
    {
        juce::StringArray selected;
        auto& selection = list.getSelection();
        for (int i = 0; i < selection.getNumSelected(); ++i)
            selected.add(selection.getSelectedItem(i)->getName());
        return selected;
    }
    int transactions() { return window.history.getUndoDescriptions().size(); }

    DropWindow window;
    TestItemList list;
    juce::OwnedArray<AudioItemComp> rows;
};

class ItemRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestDisplay::require());
        scene = std::make_unique<RowScene>();
        testWindow = std::make_unique<TestWindow>(scene->window);
        ASSERT_TRUE(testWindow->isShowing());
    }
    void TearDown() override
    {
        testWindow.reset();
        scene.reset();
    }

    std::unique_ptr<RowScene> scene;
    std::unique_ptr<TestWindow> testWindow;
};
} // namespace

TEST_F(ItemRows, ClicksSelectAloneWithCtrlAndAShiftRangeInListOrder)
{
    auto& s = *scene;
    const auto ctrl = juce::ModifierKeys::ctrlModifier;
    const auto shift = juce::ModifierKeys::shiftModifier;
    struct Step
    {
        int row;
        juce::ModifierKeys keys;
        juce::StringArray selected; // in the selection's order, the most recent last
    };
    const Step steps[] = {
        { 1, {}, { "snare" } },
        { 3, shift, { "snare", "hats", "bass" } }, // the range between the two, in list order
        { 2, ctrl, { "snare", "bass" } },          // a ctrl-click on a selected row deselects it
        { 0, ctrl, { "snare", "bass", "kick" } },
        { 1, {}, { "snare" } },                    // a plain click on a selected row ends with it alone
    };
    for (size_t n = 0; n < std::size(steps); ++n)
    {
        const auto& step = steps[n];
        SCOPED_TRACE("step " + juce::String((int) n));
        s.click(*s.rows[step.row], step.keys);
        EXPECT_EQ(s.selectedNames(), step.selected);
    }
    EXPECT_EQ(s.transactions(), 0); // selecting is no edit
}

TEST_F(ItemRows, TheMostRecentSelectionIsTintedTwiceAsStrongly)
{
    auto& s = *scene;
    s.click(*s.rows[0]);
    s.click(*s.rows[2], juce::ModifierKeys::ctrlModifier);
    ASSERT_EQ(s.selectedNames(), juce::StringArray({ "kick", "hats" }));
    // Compared on the tint alone: the rows painted without their children, over black.
    const auto tintAt = [](AudioItemComp& row) {
        juce::Image image(juce::Image::ARGB, row.getWidth(), row.getHeight(), true);
        juce::Graphics g(image);
        row.paint(g);
        return image.getPixelAt(row.getWidth() / 2, row.getHeight() / 2).getFloatAlpha();
    };
    EXPECT_NEAR(tintAt(*s.rows[2]), 0.5f, 0.01f);
    EXPECT_NEAR(tintAt(*s.rows[0]), 0.25f, 0.01f);
    EXPECT_EQ(tintAt(*s.rows[1]), 0.0f);
}

TEST_F(ItemRows, TypingANameIntoTheRowRenamesTheItem)
{
    auto& s = *scene;
    auto& label = s.rows[1]->getNameLabel();
    ASSERT_TRUE(testWindow->takeFocus());
    s.click(label);
    s.click(label); // the second click of a double click opens the editor
    ASSERT_TRUE(TestWindow::pumpUntil([&] { return label.getCurrentTextEditor() != nullptr; }));
    auto* editor = label.getCurrentTextEditor();
    ASSERT_TRUE(TestWindow::pumpUntil([&] { return editor->hasKeyboardFocus(true); }));
    editor->selectAll();
    auto* peer = testWindow->getPeer();
    for (auto c : juce::String("rim"))
        peer->handleKeyPress(juce::KeyPress((int) c, {}, c));
    peer->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));

    // The editor takes the return key through a message of its own.
    TestWindow::pumpUntil([&] { return s.item(1).getName() == "rim"; }, 2000);
    EXPECT_EQ(s.item(1).getName(), "rim");
    EXPECT_EQ(label.getText(), "rim");
    EXPECT_EQ(label.getCurrentTextEditor(), nullptr);
    // A rename is no undoable step of the model: the history stays empty.
    EXPECT_EQ(s.transactions(), 0);
}

TEST_F(ItemRows, MuteAndSoloFollowTheClicksAndTheirButtonsShowTheState)
{
    auto& s = *scene;
    auto& row = *s.rows[0];
    auto& item = s.item(0);
    EXPECT_TRUE(row.getMuteButton().getToggleState()); // lit while the item plays
    EXPECT_FALSE(row.getSoloButton().getToggleState());

    s.click(row.getMuteButton());
    EXPECT_TRUE(item.isMuted());
    EXPECT_FALSE(row.getMuteButton().getToggleState());
    s.click(row.getSoloButton());
    EXPECT_TRUE(item.isSoloed());
    EXPECT_TRUE(row.getSoloButton().getToggleState());
    // The other rows are untouched.
    EXPECT_FALSE(s.item(1).isMuted());
    EXPECT_FALSE(s.item(1).isSoloed());

    // Muted and soloed, the mute button is filled half with the accent colour: bluer than its grey face.
    const auto blueShift = [&row] {
        auto& button = row.getMuteButton();
        const auto image = button.createComponentSnapshot(button.getLocalBounds());
        double sum = 0.0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                sum += (int) image.getPixelAt(x, y).getBlue() - (int) image.getPixelAt(x, y).getRed();
        return sum / (image.getWidth() * image.getHeight());
    };
    const auto both = blueShift();
    s.click(row.getSoloButton());
    EXPECT_FALSE(item.isSoloed());
    EXPECT_GT(both - blueShift(), 20.0);

    s.click(row.getMuteButton());
    EXPECT_FALSE(item.isMuted());
    EXPECT_TRUE(row.getMuteButton().getToggleState());
    // Mute and solo are switches of the item's state, not undoable steps.
    EXPECT_EQ(s.transactions(), 0);
}

TEST_F(ItemRows, MuteAndSoloOfASelectedRowSpreadOverTheSelection)
{
    auto& s = *scene;
    s.click(*s.rows[0]);
    s.click(*s.rows[2], juce::ModifierKeys::ctrlModifier);
    s.click(s.rows[2]->getMuteButton());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.item(i).isMuted(), i == 0 || i == 2) << i;
    s.click(s.rows[0]->getMuteButton());
    s.click(s.rows[0]->getSoloButton());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(s.item(i).isMuted()) << i;
        EXPECT_EQ(s.item(i).isSoloed(), i == 0 || i == 2) << i;
    }
    // An unselected row changes its own item only.
    s.click(s.rows[3]->getSoloButton());
    EXPECT_TRUE(s.item(3).isSoloed());
    EXPECT_FALSE(s.item(1).isSoloed());
}

TEST_F(ItemRows, DeleteMovesAnUnlockedItemToTheTrashAsOneStepAndLeavesALockedOneAlone)
{
    auto& s = *scene;
    // The light row of the first item beside the full rows.
    AudioItemCompLight light(&s.item(0));
    s.window.addAndMakeVisible(light);
    light.setBounds(10, 200, 300, 24);

    struct Case
    {
        const char* row;
        bool locked;
        std::function<juce::Component&()> deleteButton;
        juce::String step;
    };
    const Case cases[] = {
        { "full", true, [&]() -> juce::Component& { return s.rows[1]->getDeleteButton(); }, {} },
        { "light", true, [&]() -> juce::Component& { return light.getDeleteButton(); }, {} },
        { "full", false, [&]() -> juce::Component& { return s.rows[1]->getDeleteButton(); }, "remove" },
        { "light", false, [&]() -> juce::Component& { return light.getDeleteButton(); }, "remove " },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.row) + (c.locked ? " locked" : " unlocked"));
        auto* item = juce::String(c.row) == "full" ? &s.item(1) : &s.item(0);
        item->getLockedParameter().setValue(nullptr, {}, true, c.locked ? 1.0 : 0.0);
        const auto size = s.list.size();
        const auto before = s.transactions();

        s.click(c.deleteButton());
        if (c.locked)
        {
            EXPECT_EQ(s.list.size(), size);
            EXPECT_EQ(item->getList(), &s.list);
            EXPECT_EQ(s.transactions(), before);
            continue;
        }
        EXPECT_EQ(s.list.size(), size - 1);
        EXPECT_NE(item->getList(), &s.list);
        EXPECT_EQ(s.transactions(), before + 1);
        EXPECT_EQ(s.window.history.getUndoDescription(), c.step);
        ASSERT_TRUE(s.window.history.undo());
        EXPECT_EQ(item->getList(), &s.list);
        EXPECT_EQ(s.list.size(), size);
    }
}

TEST_F(ItemRows, TheItemMenuRemovesDuplicatesAndInsertsEachAsOneStep)
{
    auto& s = *scene;
    auto& row = *s.rows[1];
    juce::PopupMenu menu;
    row.addItemsToMenu(menu, 0);
    juce::StringArray entries;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        entries.add(it.getItem().text + ":" + juce::String(it.getItem().itemID));
    EXPECT_EQ(entries, juce::StringArray({ "remove:1", "duplicate:4", "insert new:0", "before:5", "after:6" }));

    const auto listed = [&s] {
        juce::StringArray n;
        for (int i = 0; i < s.list.size(); ++i)
            n.add(s.list.getItem(i)->getName());
        return n;
    };

    // The copy is made by the item list itself, which records nothing: no undo step.
    row.handleMenuResult(4);
    EXPECT_EQ(listed(), juce::StringArray({ "kick", "snare", "snare copy", "hats", "bass" }));
    EXPECT_EQ(s.transactions(), 0);
    std::unique_ptr<ListItem> copy(s.list.getItem(2));
    s.list.remove(copy.get());

    struct Case
    {
        int id;
        juce::String step;
        juce::StringArray after;
    };
    const Case cases[] = {
        { 5, "insert item", { "kick", "new", "snare", "hats", "bass" } },
        { 6, "insert item", { "kick", "snare", "new", "hats", "bass" } },
        { 1, "remove snare", { "kick", "hats", "bass" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto before = s.transactions();
        row.handleMenuResult(c.id);
        EXPECT_EQ(listed(), c.after);
        EXPECT_EQ(s.transactions(), before + 1);
        EXPECT_EQ(s.window.history.getUndoDescription(), c.step);
        ASSERT_TRUE(s.window.history.undo());
        EXPECT_EQ(listed(), names);
    }

    // A locked item offers no "remove", and the menu's remove leaves it alone too.
    s.item(1).getLockedParameter().setValue(nullptr, {}, true, 1);
    juce::PopupMenu lockedMenu;
    row.addItemsToMenu(lockedMenu, 0);
    juce::PopupMenu::MenuItemIterator first(lockedMenu);
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.getItem().text, "duplicate");
    row.handleMenuResult(1);
    EXPECT_EQ(listed(), names);
}

TEST_F(ItemRows, AStoredItemDroppedOnARowReplacesItAsOneStepAndTheZonesFollowTheMouse)
{
    auto& s = *scene;
    // A stored item of the rows' kind, dragged from a source beside them.
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                            .getChildFile("rows-" + juce::Uuid().toString());
    folder.createDirectory();
    const auto file = folder.getChildFile("tom.xml");
    juce::XmlElement stored("audioitem");
    stored.setAttribute("type", "audioitem");
    stored.setAttribute("name", "tom");
    ASSERT_TRUE(file.replaceWithText(stored.toString()));

    struct Source : juce::Component
    {
        explicit Source(const juce::File& f) : item(f, "audioitem") {}
        void mouseDrag(const juce::MouseEvent& e) override
        {
            if (! e.mouseWasDraggedSinceMouseDown())
                return;
            auto* drag = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
            drag->addItem(&item);
            drag->startDraggingFrom(this);
        }
        CountingTaggedItem item;
    } source(file);
    s.window.addAndMakeVisible(source);
    source.setBounds(330, 10, 60, 24);

    auto& target = *s.rows[2];
    TestMouse::press(s.window, s.in(source, { 10, 12 }));
    TestMouse::dragTo(s.window, s.in(source, { 30, 12 }));
    ASSERT_TRUE(s.window.isDragAndDropActive());
    EXPECT_TRUE(target.isDragOfInterest());
    TestMouse::dragTo(s.window, s.in(target, { 150, 4 }));
    ASSERT_NE(target.getHoveredZone(), nullptr);
    EXPECT_EQ(target.getHoveredZone()->name, "drop before");
    TestMouse::dragTo(s.window, s.in(target, { 150, 20 }));
    ASSERT_NE(target.getHoveredZone(), nullptr);
    EXPECT_EQ(target.getHoveredZone()->name, "drop after");
    TestMouse::release(s.window, s.in(target, { 150, 20 }));
    TestWindow::pumpUntil([&] { return ! s.window.isDragAndDropActive(); }, 3000);

    juce::StringArray listed;
    for (int i = 0; i < s.list.size(); ++i)
        listed.add(s.list.getItem(i)->getName());
    EXPECT_EQ(listed, juce::StringArray({ "tom", "kick", "snare", "bass" }));
    EXPECT_EQ(s.window.history.getUndoDescription(), "replace hats");
    EXPECT_EQ(source.item.dropsFinished, 1);
    folder.deleteRecursively();
}

TEST_F(ItemRows, ADraggedRowCarriesOnlyItsOwnItemAndNoRowTakesAnotherRow)
{
    auto& s = *scene;
    s.click(*s.rows[0]);
    s.click(*s.rows[1], juce::ModifierKeys::shiftModifier);
    ASSERT_EQ(s.selectedNames().size(), 2);

    auto& label = s.rows[1]->getNameLabel();
    TestMouse::press(s.window, s.in(label, { 40, 12 }));
    TestMouse::dragTo(s.window, s.in(label, { 60, 14 }));
    ASSERT_TRUE(s.window.isDragAndDropActive());
    auto* drag = GrovlinTreeItemDragAndDropComponent::getInstance();
    ASSERT_EQ(drag->getDraggedItems().size(), 1);
    EXPECT_EQ(drag->getDraggedItems()[0], static_cast<DraggableObject*>(&s.item(1)));
    EXPECT_EQ(drag->getWidth(), PimseyLook::rowSize); // one icon square for one item
    EXPECT_EQ(drag->getUndoHistory(), &s.window.history);
    // A second drag does not start while this one runs.
    EXPECT_FALSE(drag->startDraggingFrom(s.rows[2]));
    // A row is no stored item: the other rows refuse it, and the drop changes nothing.
    EXPECT_FALSE(s.rows[3]->isDragOfInterest());
    TestMouse::dragTo(s.window, s.in(*s.rows[3], { 150, 12 }));
    TestMouse::release(s.window, s.in(*s.rows[3], { 150, 12 }));
    TestWindow::pumpUntil([&] { return ! s.window.isDragAndDropActive(); }, 3000);
    EXPECT_EQ(s.list.size(), 4);
    EXPECT_EQ(s.transactions(), 0);
    // The press on a selected row kept the selection through the drag.
    EXPECT_EQ(s.selectedNames().size(), 2);
}

TEST_F(ItemRows, PictureOfRowsWithMuteAndSoloOn)
{
    auto& s = *scene;
    s.item(1).setMuted(true);
    s.item(2).setSoloed(true);
    s.item(3).setMuted(true);
    s.item(3).setSoloed(true);
    s.click(*s.rows[0]);
    s.click(*s.rows[2], juce::ModifierKeys::ctrlModifier);
    const auto picture = s.window.createComponentSnapshot({ 0, 0, 320, 134 }, true, 2.0f);
    EXPECT_TRUE(saveTestPicture(picture, "editor", "item-rows").existsAsFile());
}

TEST(ItemRowLifetimes, RowsAndTheirItemsGoInEitherOrder)
{
    // The item's context-editor side listens to its rows; whichever goes first, nothing calls the other.
    for (const bool itemFirst : { true, false })
    {
        SCOPED_TRACE(itemFirst ? "item first" : "row first");
        auto item = std::make_unique<TestItem>("lone");
        auto row = item->createListRowComponent();
        juce::Component parent;
        parent.addAndMakeVisible(*row);
        row->setBounds(0, 0, 200, 24);
        if (itemFirst)
        {
            item.reset();
            row->setBounds(0, 0, 220, 24);
            parent.removeChildComponent(row.get());
            auto* full = dynamic_cast<AudioItemComp*>(row.get());
            ASSERT_NE(full, nullptr);
            EXPECT_EQ(full->getAudioItem(), nullptr);
            row.reset();
        }
        else
        {
            row.reset();
            item->setName("still here");
            item.reset();
        }
    }
}
