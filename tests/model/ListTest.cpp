/*
 * Tests how items move within and between lists, with and without a history: the resulting order,
 * the hooks and change messages, the trash, and recorded moves whose list or item no longer
 * exists. Most tests fill a list with letter-named items, bypassing the history so that filling is
 * no undo step, and then compare the names joined by commas. The pointers that fill() returns are
 * borrowed; the items belong to their list or to the trash, or to the test once it has removed
 * them. After each test the fixture checks that no item is left alive.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "OwnedList.h"
#include "SimpleNamableObject.h"
#include "TrashList.h"
#include "ZOLTHistory.h"
#include "support/ChangeCounter.h"

namespace
{
int liveItems = 0;

// Records the list hooks it receives.
class Item : public ListItem, public SimpleNamableObject
{
public:
    explicit Item(const juce::String& n) { setName(n); ++liveItems; }
    ~Item() override { --liveItems; }
    using SimpleNamableObject::setName;

    // The suffix tells where the item is now: "none" for null, "trash" for a trash list, "list"
    // for any other.
    void listChanged(List* l) override { hooks.add("listChanged:" + juce::String(l == nullptr ? "none" : dynamic_cast<TrashList*>(l) != nullptr ? "trash" : "list")); }
    void trashed() override { hooks.add("trashed"); }
    void aboutToBeTrashed(ZOLTHistory*) override { hooks.add("aboutToBeTrashed"); }
    void aboutToMove(List*, ZOLTHistory*) override { hooks.add("aboutToMove"); }
    bool isRemovable() override { return removable; }

    juce::StringArray hooks;
    // Read through isRemovable() when a list is cleared; an item set to false stays in the list.
    bool removable = true;
};

class Items : public OwnedList<ListItem>
{
};

struct Factory : ListItemFactory
{
    std::unique_ptr<ListItem> createListItem(const juce::XmlElement*) override { return std::make_unique<Item>("new"); }
};

// Joins the names in list order, "" for an empty list. The cast is used unchecked, so the list may
// hold only the Item type of this file.
juce::String names(List& l)
{
    juce::StringArray s;
    for (int i = 0; i < l.size(); ++i)
        s.add(dynamic_cast<Item*>(l.getItem(i))->getName());
    return s.joinIntoString(",");
}

// Fills a list with items named a, b, c, ... without a history.
std::vector<Item*> fill(List& l, const juce::String& letters)
{
    std::vector<Item*> made;
    for (auto c : letters)
    {
        made.push_back(new Item(juce::String::charToString(c)));
        made.back()->moveTo(&l, -1, nullptr);
    }
    return made;
}

class ListTest : public ::testing::Test
{
protected:
    // Runs after the test body has returned, when its lists and history are gone and must have
    // deleted what they held.
    void TearDown() override { EXPECT_EQ(liveItems, 0); }
};
} // namespace

TEST_F(ListTest, MovesWithinAndAcrossLists)
{
    struct Case
    {
        const char* what;
        int itemIndex;
        bool toOther;
        int targetIndex;
        const char* expectedFirst;
        const char* expectedOther;
        bool listChangedCalled;
    };
    // Each case starts with a,b,c in the first list and x in the other. The target index counts
    // without the moved item: taking a out leaves b,c, and inserting it at 2 gives b,c,a. Both -1
    // and an index past the end, such as 9, append.
    const Case cases[] = {
        { "first to index 2 becomes last", 0, false, 2, "b,c,a", "x", true },
        { "own index changes nothing", 1, false, 1, "a,b,c", "x", false },
        { "own list with -1 moves to the end", 0, false, -1, "b,c,a", "x", true },
        { "index beyond the end appends", 0, false, 9, "b,c,a", "x", true },
        { "to the other list at 0", 2, true, 0, "a,b", "c,x", true },
        { "to the other list at -1", 0, true, -1, "b,c", "x,a", true },
    };
    for (const auto& c : cases)
    {
        // Runs each case on fresh lists, directly and through the history; both ways must give the
        // same result.
        for (const bool undoable : { false, true })
        {
            Items first, other;
            auto made = fill(first, "abc");
            fill(other, "x");
            // Drops the hooks that filling caused, so a recorded listChanged can only come from
            // the move under test.
            made[(size_t) c.itemIndex]->hooks.clear();
            ZOLTHistory history;
            auto* target = c.toOther ? static_cast<List*>(&other) : &first;

            made[(size_t) c.itemIndex]->moveTo(target, c.targetIndex, undoable ? &history : nullptr);
            EXPECT_EQ(names(first), c.expectedFirst) << c.what;
            EXPECT_EQ(names(other), c.expectedOther) << c.what;
            EXPECT_EQ(made[(size_t) c.itemIndex]->hooks.contains("listChanged:list"), c.listChangedCalled) << c.what;
            EXPECT_EQ(made[(size_t) c.itemIndex]->getList(), target) << c.what;

            if (undoable)
            {
                // With a history, aboutToMove is expected only when the item changes lists, not
                // when it is reordered within its own.
                EXPECT_EQ(made[(size_t) c.itemIndex]->hooks.contains("aboutToMove"), c.toOther) << c.what;
                // Has to succeed even for the move to the item's own index, so that one counts as
                // an undoable step too.
                ASSERT_TRUE(history.undo());
                EXPECT_EQ(names(first), "a,b,c") << c.what;
                EXPECT_EQ(names(other), "x") << c.what;
                ASSERT_TRUE(history.redo());
                EXPECT_EQ(names(first), c.expectedFirst) << c.what;
                EXPECT_EQ(names(other), c.expectedOther) << c.what;
            }
        }
    }
}

TEST_F(ListTest, InsertAndRemoveAlwaysNotify)
{
    Items l;
    auto made = fill(l, "ab");
    ChangeCounter changes(l);
    changes.reset();
    // The item is already at index 0, so the order stays a,b, yet a message is sent. deliver()
    // gives a running total, hence 1, 2, 3 for the three calls, of which the next has no item and
    // the last an item from outside the list.
    l.insert(made[0], 0);
    EXPECT_EQ(names(l), "a,b");
    EXPECT_EQ(changes.deliver(), 1);
    l.insert(nullptr, 0);
    EXPECT_EQ(changes.deliver(), 2);

    Item stray("s");
    l.remove(&stray);
    EXPECT_EQ(changes.deliver(), 3);
    l.remove(made[1]);
    EXPECT_EQ(names(l), "a");
    // remove() only takes the item out of the list; whoever calls it has to delete the item or
    // hand it on.
    delete made[1];
}

TEST_F(ListTest, NeighboursWrapAndLastItem)
{
    Items empty;
    EXPECT_EQ(empty.getLastItem(), nullptr);

    Items l;
    auto made = fill(l, "abc");
    // Neighbours wrap around: c is followed by a, and a is preceded by c. A single item is its own
    // neighbour on both sides.
    EXPECT_EQ(made[2]->getNextItem(), made[0]);
    EXPECT_EQ(made[0]->getPreviousItem(), made[2]);
    EXPECT_EQ(made[1]->getNextItem(), made[2]);
    EXPECT_EQ(l.getLastItem(), made[2]);
    EXPECT_LT(ListItem::compareByIndex(made[0], made[2]), 0);

    Items single;
    auto one = fill(single, "z");
    EXPECT_EQ(one[0]->getNextItem(), one[0]);
    EXPECT_EQ(one[0]->getPreviousItem(), one[0]);

    // Belongs to no list, so it has index -1, no neighbour and no selection to be part of.
    Item loose("loose");
    EXPECT_EQ(loose.getIndex(), -1);
    EXPECT_EQ(loose.getNextItem(), nullptr);
    EXPECT_FALSE(loose.isSelected());
}

TEST_F(ListTest, ClearWithHistoryTrashesAndOneUndoRestoresTheSameObjects)
{
    Items l;
    auto made = fill(l, "abcd");
    made[1]->removable = false;
    // c is one of the items to be trashed, so the selection has to lose it along with the list.
    l.getSelection().selectOnly(made[2]);
    const auto idOfA = made[0];

    ZOLTHistory history;
    history.beginNewTransaction("clear list");
    l.clear(&history);
    // b refuses removal and stays, so the trash receives a, c and d.
    EXPECT_EQ(names(l), "b");
    EXPECT_EQ(history.getTrash().size(), 3);
    EXPECT_EQ(l.getSelection().getNumSelected(), 0);
    EXPECT_TRUE(made[0]->hooks.contains("aboutToBeTrashed"));
    EXPECT_TRUE(made[0]->hooks.contains("trashed"));
    EXPECT_EQ(history.getUndoDescription(), "clear list");

    // The three removals share one transaction, so a single undo restores them all, in their old
    // places around b.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(names(l), "a,b,c,d");
    EXPECT_EQ(l.getItem(0), idOfA);
    EXPECT_EQ(history.getTrash().size(), 0);
}

TEST_F(ListTest, ClearWithoutHistoryDeletesRemovableItems)
{
    Items l;
    auto made = fill(l, "abc");
    made[2]->removable = false;
    // Without a history there is no trash to keep the items: a and b are deleted at once and the
    // live count falls from 3 to 1.
    l.clear(nullptr);
    EXPECT_EQ(names(l), "c");
    EXPECT_EQ(liveItems, 1);
}

TEST_F(ListTest, UndoingAnArrivalPutsTheItemIntoTheTrash)
{
    Items l;
    Factory factory;
    ZOLTHistory history;
    // Without a factory no item can be made, so the result is null and the list stays empty.
    EXPECT_EQ(l.addNewItem(&history), nullptr);
    l.setItemFactory(&factory);

    history.beginNewTransaction("add item");
    auto* item = l.addNewItem(&history);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(l.getItem(0), item);

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(l.size(), 0);
    // Undoing the arrival must not delete the item, because the redo has to bring back the same
    // object.
    EXPECT_EQ(history.getTrash().indexOf(item), 0);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(l.getItem(0), item);
}

TEST_F(ListTest, MoveAllItemsKeepsTheirOrder)
{
    Items from, to;
    fill(from, "abc");
    fill(to, "x");
    ZOLTHistory history;
    // No transaction begins between the single moves, so one undo takes all three back.
    from.moveAllItemsTo(&to, &history);
    EXPECT_EQ(names(from), "");
    EXPECT_EQ(names(to), "x,a,b,c");
    history.undo();
    EXPECT_EQ(names(from), "a,b,c");
    EXPECT_EQ(names(to), "x");
}

TEST_F(ListTest, AMoveWhoseListIsGoneDoesNothing)
{
    Items home;
    auto made = fill(home, "a");
    ZOLTHistory history;
    {
        Items away;
        made[0]->moveTo(&away, -1, &history);
        EXPECT_EQ(names(away), "a");
        // Brings the item home before "away" is destroyed; otherwise it would be deleted with that
        // list.
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(names(home), "a");
    }
    // The target list is gone: redo must not take the item out of its list.
    history.redo();
    EXPECT_EQ(names(home), "a");
    EXPECT_EQ(made[0]->getList(), &home);
}

TEST_F(ListTest, UndoAfterTheOldListIsGoneDoesNothing)
{
    Items away;
    ZOLTHistory history;
    {
        Items home;
        auto made = fill(home, "a");
        // Leaves "home" empty, so the item survives the end of the block while the recorded step
        // still refers to the destroyed list.
        made[0]->moveTo(&away, -1, &history);
    }
    history.undo();
    EXPECT_EQ(names(away), "a");
}

TEST_F(ListTest, AMoveOfAGoneItemDoesNothing)
{
    Items l;
    auto made = fill(l, "ab");
    ZOLTHistory history;
    // Records a move from a,b to b,a. The item is then removed and deleted, so the undo and the
    // redo both meet a step whose item is gone.
    made[0]->moveTo(&l, -1, &history);
    l.remove(made[0]);
    delete made[0];
    history.undo();
    history.redo();
    EXPECT_EQ(names(l), "b");
}

TEST_F(ListTest, ListsPaintSelectedRowsRedWithALineBelowEachRow)
{
    Items l;
    // Starts out transparent, so an alpha of 0 in an unselected row means that nothing was painted
    // there.
    juce::Image image(juce::Image::ARGB, 10, 5, true);
    {
        // Lives in its own block so that drawing has finished before the pixels are read.
        juce::Graphics g(image);
        l.paintListBoxItem(0, g, 10, 5, true);
    }
    EXPECT_EQ(image.getPixelAt(3, 1), juce::Colours::red);
    // The row is 5 pixels high, so its line lies at y = 4, the last one inside the row.
    EXPECT_EQ(image.getPixelAt(3, 4), juce::Colours::black);

    juce::Image plain(juce::Image::ARGB, 10, 5, true);
    {
        juce::Graphics g(plain);
        l.paintListBoxItem(0, g, 10, 5, false);
    }
    EXPECT_EQ(plain.getPixelAt(3, 1).getAlpha(), 0);
    EXPECT_EQ(plain.getPixelAt(3, 4), juce::Colours::black);
    EXPECT_EQ(l.getNumRows(), 0);
}
