#pragma once

#include <JuceHeader.h>

#include "LockSource.h"

class ListItem;

// The read side of a list, with its selection.
class ListReadInterface : public virtual juce::ChangeBroadcaster, public virtual LockSource
{
public:
    ~ListReadInterface() override = default;

    virtual ListItem* getItem(int index) = 0;
    virtual int size() = 0;
    virtual juce::SelectedItemSet<ListItem*>& getSelection() { return selection; }
    // The row component of the item at the index, which must lie inside the list.
    virtual std::unique_ptr<juce::Component> createItemComponent(int index);
    virtual ListItem* getLastItem() { return getItem(size() - 1); }
    // The item's position, or -1 when it is not in the list.
    virtual int indexOf(const ListItem* item) = 0;

protected:
    juce::SelectedItemSet<ListItem*> selection;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ListReadInterface)
};
