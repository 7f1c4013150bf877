/*
 * Implements the list work that needs no knowledge of the item storage, which subclasses supply
 * through insert and remove. The button listeners open a named transaction and pass the same
 * history on, so that one click can be undone as one step.
 */
#include "List.h"

#include "ListItem.h"
#include "ZOLTHistory.h"

AddButtonListener::AddButtonListener(List* l) : list(l) {}

void AddButtonListener::buttonClicked(juce::Button* button)
{
    // The listener may outlive the list; the weak reference is null then and the click does
    // nothing.
    if (auto* l = list.get())
    {
        ZOLTHistory::findForAndBeginTransaction("add item", button);
        l->addNewItem(ZOLTHistory::findFor(button));
    }
}

ClearButtonListener::ClearButtonListener(List* l) : list(l) {}

void ClearButtonListener::buttonClicked(juce::Button* button)
{
    if (auto* l = list.get())
    {
        ZOLTHistory::findForAndBeginTransaction("clear list", button);
        l->clear(ZOLTHistory::findFor(button));
    }
}

List::List()
{
    // Made here, not in the initialiser list: they refer weakly to the list, whose weak-reference master
    // is constructed after them.
    addButtonListener = std::make_unique<AddButtonListener>(this);
    clearButtonListener = std::make_unique<ClearButtonListener>(this);
}

List::~List() = default;

ListItem* List::addNewItem(ZOLTHistory* history)
{
    auto* factory = itemFactory.get();
    if (factory == nullptr)
        return nullptr;
    auto made = factory->createListItem(nullptr);
    if (made == nullptr)
        return nullptr;

    // From here no smart pointer owns the item; the move places it in this list.
    auto* item = made.release();
    item->moveTo(this, -1, history);
    return item;
}

void List::moveAllItemsTo(List* target, ZOLTHistory* history)
{
    // Moving changes this list, so the loop runs over a copy.
    for (auto* item : getItemsSnapshot())
        item->moveTo(target, -1, history);
}

void List::clear(ZOLTHistory* history)
{
    // The selection holds plain pointers, which must go before the items can be deleted.
    getSelection().deselectAll();
    // Going backwards keeps the lower indices valid while items leave.
    for (int i = size(); --i >= 0;)
    {
        auto* item = getItem(i);
        if (item == nullptr || ! item->isRemovable())
            continue;
        if (history != nullptr)
        {
            item->moveToTrash(history);
        }
        else
        {
            remove(item);
            delete item;
        }
    }
}

juce::Array<ListItem*> List::getItemsSnapshot()
{
    juce::Array<ListItem*> items;
    for (int i = 0; i < size(); ++i)
        items.add(getItem(i));
    return items;
}
