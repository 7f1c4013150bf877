/*
 * Exercises the undo history together with the lists, parameters and components that use it: what
 * undo, redo and clear do to moved items and edited values, and how a component finds its history
 * among its parents. An item belongs to a list or to the history's trash, and one file-wide
 * counter of live items shows when it is really deleted. The counter is compared with absolute
 * numbers, so a test that left an item alive would upset the tests after it. Inner blocks end the
 * life of a history before the list, so that the two owners can be told apart.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "HistorySource.h"
#include "OwnedList.h"
#include "SimpleNamableObject.h"
#include "SimpleParameter.h"
#include "ZOLTHistory.h"

namespace
{
int alive = 0;

class Item : public ListItem, public SimpleNamableObject
{
public:
    Item() { ++alive; }
    ~Item() override { --alive; }
};

class Items : public OwnedList<ListItem>
{
};

// Hands out whatever pointer it was given, null included, so a test can put a source without a
// history between a control and a source that has one.
struct Source : juce::Component, HistorySource
{
    explicit Source(ZOLTHistory* h) : history(h) {}
    ZOLTHistory* getHistory() override { return history; }
    ZOLTHistory* history;
};

// An action whose undo moves an item with the history, as a careless reader would.
struct MovingAction : juce::UndoableAction
{
    MovingAction(ListItem* i, List* to, ZOLTHistory* h) : item(i), target(to), history(h) {}
    // Does nothing, but has to return true: juce::UndoManager keeps an action only when its
    // perform() succeeds.
    bool perform() override { return true; }
    bool undo() override { return item->moveTo(target, -1, history); }
    ListItem* item;
    List* target;
    ZOLTHistory* history;
};

// Two edits, the second undone and then discarded by a third edit (the undo manager keeps it aside), then
// a clear.
void editDiscardRedoAndClear(SimpleParameter& p, ZOLTHistory& history)
{
    // The value goes 0.1, 0.2, back to 0.1 by the undo, then 0.3. The clear drops the steps but
    // leaves the value, so 0.3 is what callers expect to return to after undoing a later edit.
    history.beginNewTransaction("one");
    p.setValue(&history, {}, true, 0.1);
    history.beginNewTransaction("two");
    p.setValue(&history, {}, true, 0.2);
    history.undo();
    history.beginNewTransaction("three");
    p.setValue(&history, {}, true, 0.3);
    history.clear();
}
} // namespace

TEST(ZOLTHistory, LimitsAndLock)
{
    ZOLTHistory own;
    juce::CriticalSection processing;
    ZOLTHistory shared(&processing);
    EXPECT_EQ(&shared.getLock(), &processing);
    EXPECT_NE(&own.getLock(), &processing);
    EXPECT_EQ(own.getTrash().size(), 0);
}

TEST(ZOLTHistory, ADeletedItemComesBackAsTheSameObjectAndClearDeletesIt)
{
    Items l;
    auto* item = new Item();
    // Moved without a history, so the removal below is the first step that can be undone.
    item->moveTo(&l, -1, nullptr);
    {
        ZOLTHistory history;
        history.beginNewTransaction("remove item");
        item->moveToTrash(&history);
        EXPECT_EQ(l.size(), 0);
        // The pointer taken before the removal is compared with the list's item, so a restored
        // copy would fail here.
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(l.getItem(0), item);

        // The redo sends the item back to the trash, where it stays alive (count 1) because an
        // undo could still need it. Only the clear, which also drops that undo step, brings the
        // count to 0.
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(alive, 1);
        history.clear();
        EXPECT_EQ(alive, 0);
        EXPECT_FALSE(history.canUndo());
        EXPECT_FALSE(history.canRedo());
        EXPECT_FALSE(history.undo());
        EXPECT_EQ(l.size(), 0);
    }
}

TEST(ZOLTHistory, DestroyingTheHistoryDeletesItsTrash)
{
    Items l;
    auto* item = new Item();
    item->moveTo(&l, -1, nullptr);
    {
        ZOLTHistory history;
        item->moveToTrash(&history);
        // Still alive in the trash. The list outlives the block, so the 0 after it can only come
        // from the history's destruction.
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(l.size(), 0);
}

TEST(ZOLTHistory, ClearLeavesNothingToRedoEvenFromDiscardedSteps)
{
    SimpleParameter p("p", 0, 1, 0);
    ZOLTHistory history;
    editDiscardRedoAndClear(p, history);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.undoCurrentTransactionOnly());

    // The only step after the clear: undoing it goes from 0.4 back to 0.3, and the redo on offer
    // is "four" and not the discarded "two".
    history.beginNewTransaction("four");
    p.setValue(&history, {}, true, 0.4);
    EXPECT_TRUE(history.undoCurrentTransactionOnly());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.3);
    EXPECT_EQ(history.getRedoDescription(), "four");
    EXPECT_FALSE(history.canUndo());
}

TEST(ZOLTHistory, ClearLeavesNothingForTheUndoManagersOwnEntryPoints)
{
    SimpleParameter p("p", 0, 1, 0);
    ZOLTHistory history;
    // These functions of juce::UndoManager are not virtual, so calls through the base reference
    // bypass whatever the history declares under the same names.
    juce::UndoManager& manager = history;
    editDiscardRedoAndClear(p, history);
    EXPECT_FALSE(manager.undoCurrentTransactionOnly());
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());

    // Undoing the first edit after the clear through the base class must not bring back "two".
    history.beginNewTransaction("four");
    p.setValue(&history, {}, true, 0.4);
    EXPECT_TRUE(manager.undoCurrentTransactionOnly());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.3);
    // The base function replaces the undone step with the steps the manager had set aside. The
    // clear must have emptied those, so nothing can be redone here, not even "four", and the value
    // stays at 0.3.
    EXPECT_FALSE(manager.canRedo()) << manager.getRedoDescription().toStdString();
    EXPECT_FALSE(manager.redo());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.3);
    EXPECT_FALSE(manager.canUndo());
}

TEST(ZOLTHistory, ClearingAnEmptyTrashOnlyClearsTheUndoHistory)
{
    SimpleParameter p("p", 0, 1, 0);
    ZOLTHistory history;
    p.setValue(&history, {}, true, 1);
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.getTrash().size(), 0);
}

TEST(ZOLTHistory, AMoveDuringUndoStillHappensWithoutBeingRecorded)
{
    Items from, to;
    auto* item = new Item();
    item->moveTo(&from, -1, nullptr);
    ZOLTHistory history;
    history.beginNewTransaction("t");
    history.perform(new MovingAction(item, &to, &history));
    // The move runs while the history is busy undoing, when juce::UndoManager takes no new
    // actions. It must still happen, and the undone step must stay available for redo.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(item->getList(), &to);
    EXPECT_EQ(to.size(), 1);
    EXPECT_EQ(from.size(), 0);
    EXPECT_TRUE(history.canRedo());
}

TEST(ZOLTHistory, FindForAsksTheNearestSourceOnly)
{
    ZOLTHistory history;
    Source far(&history), near(nullptr);
    juce::Component control;
    far.addChildComponent(near);
    near.addChildComponent(control);

    // The search ends at "near", the closest source above the control, and takes its null as the
    // answer instead of going on to "far".
    EXPECT_EQ(ZOLTHistory::findFor(&control), nullptr);
    EXPECT_EQ(ZOLTHistory::findFor(&near), &history);
    EXPECT_EQ(ZOLTHistory::findFor(&far), nullptr); // the component itself is not asked
    EXPECT_EQ(ZOLTHistory::findFor(nullptr), nullptr);

    EXPECT_EQ(ZOLTHistory::findForAndBeginTransaction("move item", &near), &history);
    juce::Array<const juce::UndoableAction*> none;
    SimpleParameter p("p", 0, 1, 0);
    // A transaction's name shows only once it holds an edit, so a value is set before the
    // description is read.
    p.setValue(&history, {}, true, 1);
    EXPECT_EQ(history.getUndoDescription(), "move item");
    EXPECT_EQ(ZOLTHistory::findForAndBeginTransaction("x", &control), nullptr);
}

TEST(ZOLTHistory, ListButtonsWorkInNamedTransactions)
{
    struct Factory : ListItemFactory
    {
        std::unique_ptr<ListItem> createListItem(const juce::XmlElement*) override { return std::make_unique<Item>(); }
    } factory;

    ZOLTHistory history;
    Source editor(&history);
    juce::TextButton add, clear;
    // The listeners are handed just the button, so the button must sit below the source for its
    // click to reach this history.
    editor.addChildComponent(add);
    editor.addChildComponent(clear);
    Items l;
    l.setItemFactory(&factory);

    l.getAddButtonListener().buttonClicked(&add);
    EXPECT_EQ(l.size(), 1);
    EXPECT_EQ(history.getUndoDescription(), "add item");
    l.getClearButtonListener().buttonClicked(&clear);
    EXPECT_EQ(l.size(), 0);
    EXPECT_EQ(history.getUndoDescription(), "clear list");
    history.undo();
    EXPECT_EQ(l.size(), 1);
    // After the undo the item belongs to the list again, so clearing the history must leave it
    // alive.
    history.clear();
    EXPECT_EQ(alive, 1);
}
