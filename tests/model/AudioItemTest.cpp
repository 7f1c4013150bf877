/*
 * Exercises audio items on their own and inside lists, mute and solo sets, undo histories and
 * drags, through the shared test item and test list. Items are created with plain new and handed
 * to a list by moveTo, after which the list or a history's trash holds them and the tests keep
 * only raw pointers for checking. Items on the stack stay out of lists. The drop tests go through
 * a scene that writes stored files and fills the one shared drag component, which has to be
 * emptied before the scene's history and payload are destroyed.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioItem.h"
#include "AudioItemComp.h"
#include "AudioItemList.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "OwnedList.h"
#include "SimpleTaggedItem.h"
#include "ZOLTHistory.h"
#include "model/AudioItemTestTools.h"
#include "support/ChangeCounter.h"
#include "support/TemporaryDataFolders.h"
#include "support/XmlAttributeNames.h"

TEST(AudioItem, ALockedItemSurvivesClearingAndUnlockingMakesItRemovable)
{
    TestItemList list;
    auto* kept = new TestItem("kept");
    auto* gone = new TestItem("gone");
    kept->moveTo(&list, -1, nullptr);
    gone->moveTo(&list, -1, nullptr);
    kept->getLockedParameter().setValue(nullptr, {}, true, 1);
    EXPECT_EQ(kept->getLockedParameter().getName(), "locked");
    EXPECT_EQ(kept->getLockedParameter().getIconName(), "lock");

    // The history outlives this clear, so the pointer to the removed item can still be read below.
    // The later clear passes nullptr, and the kept item must not be used after it.
    ZOLTHistory history;
    list.clear(&history);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.getItem(0), kept);
    EXPECT_GE(gone->released, 1);

    kept->getLockedParameter().setValue(nullptr, {}, true, 0);
    EXPECT_TRUE(kept->isRemovable());
    list.clear(nullptr);
    EXPECT_EQ(list.size(), 0);
}

TEST(AudioItem, AnItemItsOwnerHoldsIsNotRemovableLikeALockedOne)
{
    TestItemList list;
    auto* held = new TestItem("held");
    held->moveTo(&list, -1, nullptr);
    held->setHeldByOwner(true);
    EXPECT_FALSE(held->isRemovable());
    ZOLTHistory history;
    list.clear(&history);
    EXPECT_EQ(list.getItem(0), held);
    // An empty trash shows that the held item was passed over, not moved out and put back.
    EXPECT_EQ(history.getTrash().size(), 0);
    held->setHeldByOwner(false);
    EXPECT_TRUE(held->isRemovable());
}

TEST(AudioItem, StoredFormAndItsDefaults)
{
    TestItem item("vocal");
    item.setMuted(true);
    juce::XmlElement parent("parent");
    item.saveToParent(parent, XmlAble::wholeState);
    auto* e = parent.getChildByName("audioitem");
    ASSERT_NE(e, nullptr);
    // The comparison is of an ordered list, so adding, renaming or reordering a stored attribute
    // fails here.
    EXPECT_EQ(attributeNames(*e), (std::vector<juce::String> { "type", "id", "muted", "soloed", "name" }));
    EXPECT_EQ(e->getStringAttribute("type"), "audioitem");
    EXPECT_EQ(e->getStringAttribute("muted"), "1");
    EXPECT_EQ(e->getStringAttribute("soloed"), "0");
    EXPECT_EQ(e->getStringAttribute("name"), "vocal");
    EXPECT_EQ(e->getNumChildElements(), 0); // the lock flag is not stored with the item

    // Reading an element without attributes treats them differently: absent flags fall back to
    // false, while an absent name leaves the current one. Both flags flip from true to false here,
    // yet one change is delivered.
    TestItem other("keeps its name");
    other.setMuted(true);
    other.setSoloed(true);
    ChangeCounter changes(other);
    // Drops what the setters above have sent, so that only the read is counted.
    changes.reset();
    juce::XmlElement bare("audioitem");
    other.readFromXml(bare, XmlAble::wholeState, nullptr);
    EXPECT_FALSE(other.isMuted());
    EXPECT_FALSE(other.isSoloed());
    EXPECT_EQ(other.getName(), "keeps its name");
    EXPECT_EQ(changes.deliver(), 1);

    TestItem copy("x");
    copy.loadFromParent(parent, XmlAble::presetMode, nullptr);
    EXPECT_TRUE(copy.isMuted());
    EXPECT_EQ(copy.getName(), "vocal");
    // Loading in preset mode takes over the stored id too, unlike duplicating, which ends with a
    // different one.
    EXPECT_EQ(copy.getId(), item.getId());
}

TEST(AudioItem, MuteAndSoloNotifyOnlyOnChangeOutsideAnExclusiveSet)
{
    TestItem item;
    ChangeCounter changes(item);
    changes.reset();
    item.setMuted(false);
    item.setSoloed(false);
    EXPECT_EQ(changes.deliver(), 0);
    item.setMuted(true);
    EXPECT_EQ(changes.deliver(), 1);
}

TEST(AudioItem, SoloingInAnExclusiveSetTakesTheSoloFromTheOthers)
{
    // Declared before the items, so the set is destroyed after them and their pointer to it stays
    // valid to the end.
    struct CountingSet : MuteSoloSet
    {
        void itemsChanged() override { ++changes; }
        int changes = 0;
    } set;
    set.setExclusiveSolo(true);

    TestItem a("a"), b("b");
    a.setMuteSoloSet(&set);
    b.setMuteSoloSet(&set);
    EXPECT_EQ(set.getItems().size(), 2);
    a.setSoloed(true);
    b.setSoloed(true);
    EXPECT_FALSE(a.isSoloed());
    EXPECT_TRUE(b.isSoloed());

    // The calls above may already have told the set, so the count restarts just before the one
    // call that is measured.
    set.changes = 0;
    b.setSoloed(false); // unchanged for the others, but told in an exclusive set
    EXPECT_EQ(set.changes, 1);
    b.setMuteSoloSet(nullptr);
    EXPECT_EQ(set.getItems().size(), 1);
}

TEST(AudioItem, ASelectedItemTakenBackOutOfTheTrashIsSelectedAlone)
{
    TestItemList list;
    auto* a = new TestItem("a");
    auto* b = new TestItem("b");
    a->moveTo(&list, -1, nullptr);
    b->moveTo(&list, -1, nullptr);
    EXPECT_EQ(a->getAudioItemList(), &list);
    list.getSelection().selectOnly(a);

    ZOLTHistory history;
    a->moveToTrash(&history);
    EXPECT_EQ(list.getSelection().getNumSelected(), 0);
    EXPECT_EQ(a->released, 2); // from listChanged and from moveTo

    // Another item is selected while the first lies in the trash, so its return has to both
    // restore its own selection and take away this one.
    list.getSelection().selectOnly(b);
    a->moveTo(&list, 0, &history);
    EXPECT_EQ(list.getItem(0), a);
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(list.getSelection().getNumSelected(), 1);
}

TEST(AudioItem, DuplicatesTakeANewIdentityAndACopyName)
{
    TestItemList list;
    auto* a = new TestItem("drums");
    a->moveTo(&list, -1, nullptr);
    // Set before duplicating, to show that the copy carries the state and not just the name.
    a->setMuted(true);

    auto* copy = a->duplicate(nullptr, -1);
    ASSERT_NE(copy, nullptr);
    // The list records the flags given to createItem and starts at -1, so 4 also proves that the
    // copy was made through the list.
    EXPECT_EQ(list.lastFlags, 4);
    EXPECT_EQ(copy->getName(), "drums copy");
    EXPECT_NE(copy->getId(), a->getId());
    EXPECT_TRUE(copy->isMuted());
    EXPECT_EQ(list.size(), 2);

    TestItem loose("loose");
    // An item in no list has nothing to create its copy, so the result is null and not a loose
    // item.
    EXPECT_EQ(loose.duplicate(nullptr, 0), nullptr);
}

TEST(AudioItem, HandlesPayloadsOfItsTypeIgnoringCase)
{
    TestItem item;
    SimpleTaggedItem mine(juce::File("/tmp/a.xml"), "AudioItem", "a"), other(juce::File("/tmp/a.xml"), "preset", "a");
    EXPECT_TRUE(item.canHandle(&mine));
    EXPECT_FALSE(item.canHandle(&other));
    EXPECT_FALSE(item.canHandle(nullptr));
    EXPECT_EQ(item.createTaggedItem(), nullptr);
    EXPECT_EQ(item.createComponent(), nullptr);
}

TEST(AudioItem, ViewsPresetsAndIcons)
{
    TestItem item("lead");
    EXPECT_EQ(item.getIconName(), "star");
    // The qualified call bypasses virtual dispatch and reaches the base's own version, which has
    // to agree with the item's.
    EXPECT_EQ(item.XmlAbleFactoryProduct::getIconName(), "star");
    EXPECT_EQ(item.getContextEditorName(), "audioitem");
    EXPECT_TRUE(item.isActive());

    auto editor = item.createContextEditor();
    auto* row = dynamic_cast<AudioItemComp*>(editor.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getAudioItem(), &item);
    EXPECT_NE(dynamic_cast<AudioItemComp*>(item.createAuxiliaryComponent().get()), nullptr);

    auto preset = item.createPreset(nullptr, XmlAble::presetMode);
    EXPECT_EQ(preset->getTagName(), "audioitem");
    EXPECT_EQ(preset->getName(), "lead");
    EXPECT_EQ(item.getPresetName(), "lead");

    TestItem other("other");
    other.applyPreset(nullptr, *preset, nullptr, XmlAble::presetMode);
    EXPECT_EQ(other.getName(), "lead");
}

namespace
{
// An item list with one item in it, a history, and stored files to drop.
struct DropScene
{
    // The members are initialised before this body runs, so the list, the item and the file paths
    // are ready. The two files differ in their root tag: one holds an audioitem element, the other
    // a preset element that merely names that type.
    DropScene()
    {
        item->moveTo(&list, -1, nullptr);
        juce::XmlElement stored("audioitem");
        stored.setAttribute("type", "audioitem");
        stored.setAttribute("name", "dropped");
        itemFile.replaceWithText(stored.toString());
        otherFile.replaceWithText("<preset type=\"audioitem\" name=\"a preset\"/>");
    }
    // The component is a shared instance that has been given raw pointers to this scene's payload
    // and history. A destructor's body runs before its members are destroyed, so both still exist
    // while it is cleared.
    ~DropScene() { GrovlinTreeItemDragAndDropComponent::getInstance()->clear(); }

    // The drag component as a drop brings it: files, then one tagged item of the tag type and file.
    GrovlinTreeItemDragAndDropComponent* drag(const juce::StringArray& files, const juce::String& tagType,
                                              const juce::File& tagFile, bool withHistory = true)
    {
        // Clearing comes before the payload is replaced below, so the component lets go of the old
        // payload before that is deleted. This lets one scene make several drags in a row.
        auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
        for (const auto& f : files)
            dragComponent->addFile(f);
        payload = std::make_unique<SimpleTaggedItem>(tagFile, tagType, "payload");
        // An empty tag type means a drag of files alone: the payload is still built but never
        // added.
        if (tagType.isNotEmpty())
            dragComponent->addItem(payload.get());
        dragComponent->setUndoHistory(withHistory ? &history : nullptr);
        return dragComponent;
    }

    // Has to stay ahead of the two files, whose initialisers read its root; members are
    // initialised in the order of their declaration.
    TemporaryDataFolders folders;
    juce::File itemFile = folders.root.getChildFile("item.xml");
    juce::File otherFile = folders.root.getChildFile("preset.xml");
    ZOLTHistory history;
    TestItemList list;
    // Not freed by the scene: the list or the trash holds it, and a test that takes it out of both
    // must delete it.
    TestItem* item = new TestItem("item");
    std::unique_ptr<SimpleTaggedItem> payload;
};
} // namespace

TEST(AudioItem, IsInterestedInADragOfAStoredItemOfItsTag)
{
    DropScene scene;
    EXPECT_TRUE(scene.item->isInterestedInDrag(scene.drag({}, "audioitem", scene.itemFile)));
    // Here the tag must match in case as well, whereas canHandle accepts "AudioItem".
    EXPECT_FALSE(scene.item->isInterestedInDrag(scene.drag({}, "AudioItem", scene.itemFile)));
    EXPECT_FALSE(scene.item->isInterestedInDrag(scene.drag({}, "preset", scene.itemFile)));
    EXPECT_FALSE(scene.item->isInterestedInDrag(scene.drag({ scene.itemFile.getFullPathName() }, {}, {})));
    EXPECT_FALSE(scene.item->isInterestedInDrag(nullptr));
}

TEST(AudioItem, ADroppedStoredItemReplacesItAsOneUndoStep)
{
    DropScene scene;
    scene.item->itemDropped({ 3, 4 }, scene.drag({}, "audioitem", scene.itemFile));
    ASSERT_EQ(scene.list.size(), 1);
    EXPECT_NE(scene.list.getItem(0), scene.item);
    EXPECT_EQ(dynamic_cast<AudioItem*>(scene.list.getItem(0))->getName(), "dropped");
    // The list starts at -1, so 0 shows that the replacement came from its createItem.
    EXPECT_EQ(scene.list.lastFlags, 0);
    EXPECT_EQ(scene.item->getList(), &scene.history.getTrash());
    EXPECT_EQ(scene.history.getUndoDescription(), "replace item");

    // A single undo brings the old item back from the trash into the list.
    ASSERT_TRUE(scene.history.undo());
    EXPECT_EQ(scene.item->getList(), &scene.list);
}

// A drop changes nothing unless it brings a stored item of the item's tag and the item is in a list: in
// particular files from the desktop, which are no tagged items, never delete the item.
TEST(AudioItem, ADropThatBringsNoItemOfItsKindChangesNothing)
{
    // Each row spoils one condition of a valid drop and keeps the others as good as it can, so a
    // failure points to the condition that was ignored.
    struct Case
    {
        const char* what;
        bool desktopFile;
        const char* tagType;
        bool storedItem, missingFile, inList;
    };
    const Case cases[] = {
        { "a desktop file that holds an item", true, "", true, false, true },
        { "a payload of another tag", false, "preset", true, false, true },
        { "a payload whose file holds a preset", false, "audioitem", false, false, true },
        { "a payload whose file is gone", false, "audioitem", true, true, true },
        { "an item in no list", false, "audioitem", true, false, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        DropScene scene;
        // With storedItem false the tag still says audioitem but the file's root is a preset
        // element, so the tag alone must not be enough.
        auto file = c.storedItem ? scene.itemFile : scene.otherFile;
        if (c.missingFile)
            file = scene.folders.root.getChildFile("gone.xml");
        if (! c.inList)
            scene.item->moveTo(nullptr, -1, nullptr);
        const juce::StringArray files = c.desktopFile ? juce::StringArray(file.getFullPathName()) : juce::StringArray();

        scene.item->itemDropped({}, scene.drag(files, c.tagType, file));
        EXPECT_EQ(scene.list.size(), c.inList ? 1 : 0);
        EXPECT_EQ(scene.item->getList(), c.inList ? &scene.list : nullptr);
        EXPECT_FALSE(scene.history.canUndo());
        // Moved to no list, the item has no owner left, so it is deleted here; in the other rows
        // the list still holds it.
        if (! c.inList)
            delete scene.item;
    }
}
