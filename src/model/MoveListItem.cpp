/*
 * Remembers where the item stands when the action is built, so that perform and undo are the same
 * move with the ends swapped, both made by moveItemTo.
 */
#include "MoveListItem.h"

#include "List.h"
#include "ListItem.h"
#include "TrashList.h"
#include "ZOLTHistory.h"

MoveListItem::MoveListItem(ListItem* i, List* target, ZOLTHistory* h, int index)
    : newIndex(index), item(i), newList(target), history(h), hadNewList(target != nullptr)
{
    if (auto* current = i != nullptr ? i->getList() : nullptr)
    {
        oldList = current;
        oldIndex = i->getIndex();
    }
    else if (h != nullptr)
    {
        oldList = &h->getTrash();
    }
    // Noted now because a weak reference whose list has died reads null just like one never set,
    // and moveItemTo has to tell the two apart.
    hadOldList = oldList != nullptr;
}

MoveListItem::~MoveListItem() = default;

bool MoveListItem::perform()
{
    return moveItemTo(newList.get(), hadNewList, newIndex);
}

bool MoveListItem::undo()
{
    return moveItemTo(oldList.get(), hadOldList, oldIndex);
}

bool MoveListItem::moveItemTo(List* target, bool targetWasGiven, int index)
{
    auto* i = item.get();
    if (i == nullptr)
        return false;
    // The list is gone: moving would leave the item without an owner.
    if (targetWasGiven && target == nullptr)
        return true;
    lastTarget = target;
    i->moveTo(target, index, nullptr);
    return true;
}
