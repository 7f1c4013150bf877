/*
 * Extends the light row with mute, solo, drag and drop and an item menu. The base class handles
 * selection and owns the name label and delete button; this class lays them out anew and takes
 * over the delete click. The item is held weakly and looked up again at each use, so a row that
 * outlives its item does nothing. Changes to the list are preceded by a new transaction in the
 * undo history found for the row, so each user action can be undone as a step of its own.
 */
#include "AudioItemComp.h"

#include "AudioItem.h"
#include "AudioItemList.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "IconButton.h"
#include "MuteButton.h"
#include "NamableObjectLabel.h"
#include "SVGIcon.h"
#include "SoloButton.h"
#include "ZOLTHistory.h"

namespace
{
// Offsets added to firstId when the menu is built. handleMenuResult() compares with the bare
// values, so a caller that passes another firstId than 0 must subtract it first. No entry may be
// 0, which a JUCE menu returns when it is dismissed.
enum MenuIds
{
    removeId = 1,
    duplicateId = 4,
    insertBeforeId = 5,
    insertAfterId = 6
};
} // namespace

AudioItemComp::AudioItemComp(AudioItem* shownItem)
    : AudioItemCompLight(shownItem),
      GrovlinDragAndDropTarget(static_cast<juce::Component&>(*this)),
      audioItem(shownItem),
      audioItemList(shownItem != nullptr ? dynamic_cast<List*>(shownItem->getAudioItemList()) : nullptr),
      muteButton(std::make_unique<MuteButton>(shownItem)),
      soloButton(std::make_unique<SoloButton>(shownItem))
{
    // The base constructor has already added the name label and the delete button and listens to
    // that button, so just the two new buttons are added here.
    addAndMakeVisible(*muteButton);
    addAndMakeVisible(*soloButton);
    // A click on the row, its name included, selects its item's context editor; the row arriving in the
    // editor joins its scene.
    if (shownItem != nullptr)
    {
        shownItem->listenTo(*this);
        shownItem->listenTo(*nameLabel);
    }
    addZone(&dropBeforeZone);
    addZone(&dropAfterZone);
    muteButton->addListener(this);
    soloButton->addListener(this);
}

AudioItemComp::~AudioItemComp()
{
    // The item's context-editor side must not hear of a row that is gone.
    if (auto* i = audioItem.get())
    {
        // The label belongs to the base class, whose destructor runs after this one, so it still
        // exists here.
        i->stopListeningTo(*nameLabel);
        i->stopListeningTo(*this);
    }
    muteButton->removeListener(this);
    soloButton->removeListener(this);
}

AudioItem* AudioItemComp::getAudioItem() const
{
    return audioItem.get();
}

AudioItemList* AudioItemComp::getAudioItemList() const
{
    // Null when the list is gone or is a list of another kind; callers have to check.
    return dynamic_cast<AudioItemList*>(audioItemList.get());
}

void AudioItemComp::mouseDrag(const juce::MouseEvent& e)
{
    // A drag that began on a slider adjusts its value and must not carry the row away.
    if (aroseOnSlider(e) || ! e.mouseWasDraggedSinceMouseDown())
        return;
    auto* i = audioItem.get();
    if (i == nullptr)
        return;
    auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    // The row that takes the drop replaces this history with its own in itemComponentDropped().
    dragComponent->setUndoHistory(ZOLTHistory::findFor(this));
    // The item alone, not the selection.
    dragComponent->addItem(i);
    dragComponent->setDragModifiers(e.mods);
    dragComponent->startDraggingFrom(this);
}

void AudioItemComp::paint(juce::Graphics& g)
{
    if (audioItem.get() != nullptr)
        AudioItemCompLight::paint(g);
}

void AudioItemComp::paintOverChildren(juce::Graphics& g)
{
    // Drawn after the children, since the label and buttons cover the row and would hide the
    // zones.
    paintDropZones(g);
}

void AudioItemComp::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    dropBeforeZone.area = { 0, 0, w, h / 2 };
    // The lower zone takes the odd pixel: a row 25 high splits into 12 and 13, with no gap
    // between. At a width of 300 the name then gets x 50 to 275, between two square buttons on the
    // left and one on the right.
    dropAfterZone.area = { 0, h / 2, w, h - h / 2 };
    muteButton->setBounds(0, 0, h, h);
    soloButton->setBounds(h, 0, h, h);
    nameLabel->setBounds(2 * h, 0, w - 3 * h, h);
    deleteButton->setBounds(w - h, 0, h, h);
}

void AudioItemComp::buttonClicked(juce::Button* button)
{
    auto* i = audioItem.get();
    if (button == muteButton.get() || button == soloButton.get())
    {
        // The clicked item's new state spreads over the selection of its item list.
        auto* list = getAudioItemList();
        // An item outside the selection changes alone. The loop below copies the state the clicked
        // item has now, so the button must have updated its item before it calls its listeners.
        if (i == nullptr || list == nullptr || ! i->isSelected())
            return;
        auto& selection = getSelection();
        for (int n = selection.getNumSelected(); --n >= 0;)
            if (auto* selected = dynamic_cast<AudioItem*>(selection.getSelectedItem(n)))
                if (list->indexOf(selected) >= 0)
                {
                    if (button == muteButton.get())
                        selected->setMuted(i->isMuted());
                    else
                        selected->setSoloed(i->isSoloed());
                }
        return;
    }
    if (button == deleteButton.get())
    {
        // A locked item is never deleted from its row.
        if (i == nullptr || ! i->isRemovable())
            return;
        // The transaction is opened first so that the removal falls into it. Nothing touches the
        // item after moveToTrash().
        ZOLTHistory::findForAndBeginTransaction("remove", this);
        i->moveToTrash(ZOLTHistory::findFor(this));
        return;
    }
    AudioItemCompLight::buttonClicked(button);
}

void AudioItemComp::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    AudioItemCompLight::changeListenerCallback(source);
}

void AudioItemComp::addItemsToMenu(juce::PopupMenu& menu, int firstId)
{
    auto* i = audioItem.get();
    if (i == nullptr)
        return;
    auto* icons = SVGIcon::getInstance();
    if (i->isRemovable())
    {
        auto* list = getAudioItemList();
        // A list already at its minimum size shows the entry greyed out: with a minimum of 1, the
        // last item cannot be removed but either of two can. An item that is not removable gets no
        // such entry at all.
        const bool enabled = list != nullptr && list->size() > list->getMinimumSize();
        menu.addItem(firstId + removeId, "remove", enabled, false, icons->createIcon("delete", false));
    }
    menu.addItem(firstId + duplicateId, "duplicate", true, false, icons->createIcon("duplicate", false));
    menu.addSectionHeader("insert new");
    menu.addItem(firstId + insertBeforeId, "before", true, false, icons->createIcon("top", false));
    menu.addItem(firstId + insertAfterId, "after", true, false, icons->createIcon("bottom", false));
}

void AudioItemComp::handleMenuResult(int id)
{
    auto* i = audioItem.get();
    if (i == nullptr)
        return;
    auto* history = ZOLTHistory::findFor(this);
    const auto begin = [history](const juce::String& name) {
        if (history != nullptr)
            history->beginNewTransaction(name);
    };

    switch (id)
    {
        case removeId:
            if (! i->isRemovable())
                return;
            // The name is read while the item is still in place, before it goes to the trash.
            begin("remove " + i->getName());
            i->moveToTrash(history);
            break;
        case duplicateId:
            begin("duplicate " + i->getName());
            i->duplicate(i->getAudioItemList(), i->getIndex() + 1);
            break;
        case insertBeforeId:
        case insertAfterId:
        {
            auto* list = i->getList();
            if (list == nullptr)
                return;
            begin("insert item");
            // For an item at index 2, "before" gives 2 and "after" gives 3. The index is taken
            // before the new item joins the list.
            const int index = i->getIndex() + (id == insertAfterId ? 1 : 0);
            if (auto* added = list->addNewItem(history))
                added->moveTo(list, index, nullptr);
            break;
        }
        default:
            break;
    }
}

void AudioItemComp::showItemMenu()
{
    juce::PopupMenu menu;
    addItemsToMenu(menu, 0);
    // show() waits for the user's choice, and the item may go meanwhile; handleMenuResult()
    // therefore fetches it again.
    handleMenuResult(menu.show());
}

bool AudioItemComp::acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    if (dragComponent == nullptr)
        return false;
    // The target is set even when the row then refuses the drag.
    dragComponent->setTargetComponent(this);
    auto* i = audioItem.get();
    return i != nullptr && i->isInterestedInDrag(dragComponent);
}

void AudioItemComp::itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    if (dragComponent == nullptr)
        return;
    // Must come before the drop: AudioItem::itemDropped() moves the old item to the trash only if
    // it finds a history here, and otherwise just adds the new one. It ignores the position.
    dragComponent->setUndoHistory(ZOLTHistory::findFor(this));
    if (auto* i = audioItem.get())
        i->itemDropped({ x, y }, dragComponent);
}
