/*
 * Moves items between lists and answers questions about their place. With a history, moveTo only
 * announces the move and hands it over as an action; without one it changes the lists itself. The
 * item's weak link and the list's content are changed together there.
 */
#include "ListItem.h"

#include "List.h"
#include "MoveListItem.h"
#include "TrashList.h"
#include "ZOLTHistory.h"

void ListItem::moveToTrash(ZOLTHistory* history)
{
    if (history != nullptr)
        moveTo(&history->getTrash(), -1, history);
}

List* ListItem::getList()
{
    return list.get();
}

bool ListItem::moveTo(List* target, int index, ZOLTHistory* history)
{
    const bool toTrash = dynamic_cast<TrashList*>(target) != nullptr;

    if (history != nullptr)
    {
        if (toTrash)
            aboutToBeTrashed(history);
        if (target != getList())
            aboutToMove(target, history);
        return history->performAction(new MoveListItem(this, target, history, index));
    }

    auto* current = getList();
    const bool listChanges = target != current;
    // An index of -1 differs from the place of any listed item, so an append within the same list
    // always takes the item out and puts it back.
    const bool placeChanges = current != nullptr && current->indexOf(this) != index;

    if (listChanges || placeChanges)
    {
        // The item leaves first, so the index counts the remaining items: in A B C, moving A to 2
        // gives B C A.
        if (current != nullptr)
            current->remove(this);
        // Set before the insert, so that code called by it already sees the new list.
        list = target;
        if (target != nullptr)
            target->insert(this, index);
        listChanged(target);
    }

    if (toTrash)
        trashed();
    return true;
}

int ListItem::getIndex()
{
    auto* l = getList();
    return l != nullptr ? l->indexOf(this) : -1;
}

bool ListItem::isSelected()
{
    auto* l = getList();
    return l != nullptr && l->getSelection().isSelected(this);
}

ListItem* ListItem::neighbour(int offset)
{
    auto* l = getList();
    const int index = getIndex();
    if (l == nullptr || index < 0)
        return nullptr;
    const int n = l->size();
    // Adding n keeps the operand from going negative: index 0, offset -1 and n 3 give 2.
    return l->getItem((index + offset + n) % n);
}

ListItem* ListItem::getPreviousItem()
{
    return neighbour(-1);
}

ListItem* ListItem::getNextItem()
{
    return neighbour(1);
}

int ListItem::compareByIndex(ListItem* a, ListItem* b)
{
    // An item in no list counts as -1 and sorts before listed ones.
    return a->getIndex() - b->getIndex();
}
