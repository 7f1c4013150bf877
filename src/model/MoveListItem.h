#pragma once

#include <JuceHeader.h>

class List;
class ListItem;
class ZOLTHistory;

// The undoable move of a list item to a list and place. Undoing the arrival of an item that had no list
// puts it into the history's trash. The action never owns the item; a move whose item or list is gone
// does nothing.
class MoveListItem : public juce::UndoableAction
{
public:
    MoveListItem(ListItem* item, List* target, ZOLTHistory* history, int index);
    ~MoveListItem() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    bool moveItemTo(List* target, bool targetWasGiven, int index);

    int oldIndex = -1;
    int newIndex;
    juce::WeakReference<ListItem> item;
    juce::WeakReference<List> oldList, newList, lastTarget;
    juce::WeakReference<ZOLTHistory> history;
    bool hadOldList = false, hadNewList = false;
};
