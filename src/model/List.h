#pragma once

#include <JuceHeader.h>

#include "ListItemFactory.h"
#include "ListReadInterface.h"
#include "VirtualDragAndDropTarget.h"

class ListItem;
class ZOLTHistory;
class List;

// Adds a new item to its list in the transaction "add item", for a view's add button.
class AddButtonListener : public juce::Button::Listener
{
public:
    explicit AddButtonListener(List* l);
    void buttonClicked(juce::Button* button) override;

private:
    juce::WeakReference<List> list;
};

// Clears its list in the transaction "clear list", for a view's clear button.
class ClearButtonListener : public juce::Button::Listener
{
public:
    explicit ClearButtonListener(List* l);
    void buttonClicked(juce::Button* button) override;

private:
    juce::WeakReference<List> list;
};

// A list of items with a selection. Items change list or place only through ListItem::moveTo, which is
// undoable with a history.
class List : public ListReadInterface, public virtual juce::ChangeBroadcaster, public virtual VirtualDragAndDropTarget
{
public:
    List();
    ~List() override;

    // The list's own lock, for readers on other threads; the list's own operations do not take it.
    juce::CriticalSection& getLock() override { return lock; }

    // A new item from the item factory, moved to the end of this list; null without a factory.
    virtual ListItem* addNewItem(ZOLTHistory* history);
    virtual void moveAllItemsTo(List* target, ZOLTHistory* history);
    // Deselects everything, then trashes (with a history) or deletes every removable item, last to first.
    virtual void clear(ZOLTHistory* history);
    // Takes the item out without deleting it; the caller owns it then. Sends a change message.
    virtual void remove(ListItem* item) = 0;
    // Inserts before the item now at the index; a negative index or one beyond the end appends. Nothing
    // for null or an item already in the list. Sends a change message.
    virtual void insert(ListItem* item, int index) = 0;

    juce::Array<ListItem*> getItemsSnapshot();
    void setItemFactory(ListItemFactory* factory) { itemFactory = factory; }
    AddButtonListener& getAddButtonListener() { return *addButtonListener; }
    ClearButtonListener& getClearButtonListener() { return *clearButtonListener; }

private:
    std::unique_ptr<AddButtonListener> addButtonListener;
    std::unique_ptr<ClearButtonListener> clearButtonListener;
    juce::WeakReference<ListItemFactory> itemFactory;
    juce::CriticalSection lock;

    JUCE_DECLARE_WEAK_REFERENCEABLE(List)
};
