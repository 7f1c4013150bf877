#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioItem.h"
#include "AudioItemComp.h"
#include "AudioItemList.h"
#include "OwnedList.h"
#include "SimpleTaggedItem.h"
#include "ZOLTHistory.h"
#include "support/ChangeCounter.h"
#include "support/XmlAttributeNames.h"

namespace
{
class TestItem : public AudioItem
{
public:
    explicit TestItem(const juce::String& n = "item") { setName(n); }
    void prepareToPlay(double, int) override {}
    void releaseResources() override { ++released; }
    int released = 0;
};

class TestItemList : public OwnedList<ListItem>, public AudioItemList
{
public:
    AudioItem* createItem(const juce::XmlElement& element, int index, int flags) override
    {
        lastFlags = flags;
        auto* item = new TestItem();
        item->readFromXml(element, XmlAble::presetMode, nullptr);
        item->moveTo(this, index, nullptr);
        return item;
    }
    int lastFlags = -1;
};
} // namespace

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

TEST(AudioItem, StoredFormAndItsDefaults)
{
    TestItem item("vocal");
    item.setMuted(true);
    juce::XmlElement parent("parent");
    item.saveToParent(parent, XmlAble::wholeState);
    auto* e = parent.getChildByName("audioitem");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(attributeNames(*e), (std::vector<juce::String> { "type", "id", "muted", "soloed", "name" }));
    EXPECT_EQ(e->getStringAttribute("type"), "audioitem");
    EXPECT_EQ(e->getStringAttribute("muted"), "1");
    EXPECT_EQ(e->getStringAttribute("soloed"), "0");
    EXPECT_EQ(e->getStringAttribute("name"), "vocal");
    EXPECT_EQ(e->getNumChildElements(), 0); // the lock flag is not stored with the item

    TestItem other("keeps its name");
    other.setMuted(true);
    other.setSoloed(true);
    ChangeCounter changes(other);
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
    a->setMuted(true);

    auto* copy = a->duplicate(nullptr, -1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(list.lastFlags, 4);
    EXPECT_EQ(copy->getName(), "drums copy");
    EXPECT_NE(copy->getId(), a->getId());
    EXPECT_TRUE(copy->isMuted());
    EXPECT_EQ(list.size(), 2);

    TestItem loose("loose");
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
