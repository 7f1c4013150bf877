/*
 * Stores an item's name and id on top of its mute and solo state, and follows its moves between
 * lists. aboutToMove works before a move, while getList still answers the old list, and
 * listChanged reacts to the new one. Presets and duplicates are both made from what writeToXml
 * stores.
 */
#include "AudioItem.h"

#include "AudioItemList.h"
#include "TaggedItemBase.h"
#include "TrashList.h"
#include "ZOLTHistory.h"

AudioItem::AudioItem() : locked(std::make_unique<OnOffParameter>("locked", false))
{
    locked->setIconName("lock");
}

AudioItem::~AudioItem() = default;

void AudioItem::writeToXml(juce::XmlElement& element, int mode)
{
    MuteSoloItem::writeToXml(element, mode);
    element.setAttribute("name", getName());
    element.setAttribute("id", getIdText());
}

void AudioItem::readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history)
{
    MuteSoloItem::readFromXml(element, mode, history);
    setName(element.getStringAttribute("name", getName()));
    // An element without an id leaves the current one in place, as with the name.
    setId(juce::Uuid(element.getStringAttribute("id", getIdText())));
    sendChangeMessage();
}

void AudioItem::listChanged(List* newList)
{
    // The context editor leaves with every move into the trash and comes back with every move out of it:
    // undo and redo move the item without the hooks of an edit.
    if (dynamic_cast<TrashList*>(newList) != nullptr)
    {
        // The flag keeps a second report of the trash from withdrawing the item again.
        if (! inTrash)
        {
            inTrash = true;
            withdrawFromScene();
        }
        trashed();
        return;
    }
    if (inTrash)
    {
        inTrash = false;
        restoreToScene();
    }
    auto* itemList = dynamic_cast<AudioItemList*>(newList);
    // Not reached on the way into the trash, so a trashed item still knows its former list. A null
    // list, or one of another kind, clears it.
    audioItemList = itemList;
    audioItemListChanged(itemList);
}

void AudioItem::aboutToBeTrashed(ZOLTHistory*)
{
}

void AudioItem::trashed()
{
    releaseResources();
}

void AudioItem::aboutToMove(List* newList, ZOLTHistory*)
{
    if (dynamic_cast<TrashList*>(getList()) != nullptr)
    {
        // Leaving the trash, the remembered list selects the item again if it was selected when it
        // went in.
        if (auto* itemList = getAudioItemList(); itemList != nullptr && wasSelectedWhenTrashed)
            itemList->getSelection().selectOnly(this);
    }
    else if (dynamic_cast<TrashList*>(newList) != nullptr)
    {
        wasSelectedWhenTrashed = isSelected();
    }
}

std::unique_ptr<Preset> AudioItem::createPreset(PresetListBase*, int mode)
{
    auto preset = std::make_unique<Preset>(*createXml());
    writeToXml(*preset, mode);
    return preset;
}

bool AudioItem::canHandle(TaggedItemBase* item)
{
    return item != nullptr && item->getTagType().equalsIgnoreCase(getTypeName());
}

AudioItem* AudioItem::duplicate(AudioItemList* target, int index)
{
    auto element = createXml();
    writeToXml(*element, presetMode);

    auto* itemList = target != nullptr ? target : getAudioItemList();
    if (itemList == nullptr)
        return nullptr;

    auto* copy = itemList->createItem(*element, index, 4);
    if (copy != nullptr)
    {
        // The element carries this item's id, so the copy would share it without a new one.
        copy->renewId();
        copy->setName(copy->getName() + " copy");
    }
    return copy;
}

AudioItemList* AudioItem::getAudioItemList() const
{
    return dynamic_cast<AudioItemList*>(audioItemList.get());
}
