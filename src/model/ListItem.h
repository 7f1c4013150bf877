#pragma once

#include <JuceHeader.h>

#include "NamableObject.h"
#include "Object.h"
#include "VirtualDragAndDropTarget.h"

class List;
class ZOLTHistory;

// An element of a list. It is in at most one list at a time and changes list or place only by moveTo.
class ListItem : public virtual VirtualDragAndDropTarget,
                 public virtual juce::ChangeBroadcaster,
                 public virtual NamableObject,
                 public virtual Object
{
public:
    ~ListItem() override = default;

    // After the item entered a list (or none).
    virtual void listChanged(List* /*newList*/) {}
    // Moves the item into the history's trash, undoably; nothing without a history.
    virtual void moveToTrash(ZOLTHistory* history);
    // After the item entered a trash list.
    virtual void trashed() {}
    // Before an undoable move into a trash list.
    virtual void aboutToBeTrashed(ZOLTHistory* /*history*/) {}
    virtual bool isRemovable() { return true; }
    virtual void mouseUp(const juce::MouseEvent&) {}
    virtual std::unique_ptr<juce::Component> createListRowComponent() { return nullptr; }
    // Before an undoable move to another list.
    virtual void aboutToMove(List* /*newList*/, ZOLTHistory* /*history*/) {}
    virtual List* getList();

    // The one way an item changes list or place. With a history the move is undoable, and the answer
    // says whether the history performed it; an index of -1 appends.
    bool moveTo(List* target, int index, ZOLTHistory* history);
    int getIndex();
    bool isSelected();
    // Neighbours in the same list, wrapping around.
    ListItem* getPreviousItem();
    ListItem* getNextItem();
    static int compareByIndex(ListItem* a, ListItem* b);

private:
    ListItem* neighbour(int offset);

    juce::WeakReference<List> list;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ListItem)
};
