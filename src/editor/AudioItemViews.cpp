#include "AudioItem.h"

#include "AudioItemComp.h"
#include "AudioItemList.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "ZOLTHistory.h"

// AudioItem's view hooks, kept beside the views they make so that the model needs no interface header.

bool AudioItem::isInterestedInDrag(GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    return dragComponent != nullptr && dragComponent->hasItemOfType(getTagName());
}

void AudioItem::itemDropped(juce::Point<int>, GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    if (dragComponent == nullptr)
        return;
    // A file from the desktop is no tagged payload, and a payload's file may not hold an item of this kind:
    // then the drop changes nothing, rather than deleting this item for a replacement that cannot be made.
    const auto element = dragComponent->loadXmlOfItemOfType(getTagName());
    auto* itemList = getAudioItemList();
    if (element == nullptr || ! element->hasTagName(getTagName()) || itemList == nullptr)
        return;

    if (auto* history = dragComponent->getUndoHistory())
    {
        history->beginNewTransaction("replace " + getName());
        moveToTrash(history);
    }
    itemList->createItem(*element, 0, 0);
}

std::unique_ptr<juce::Component> AudioItem::createListRowComponent()
{
    return std::make_unique<AudioItemComp>(this);
}
