#pragma once

#include "ListItem.h"
#include "OwnedList.h"

// Where deleted items wait, owned, until the history is cleared or destroyed.
class TrashList : public OwnedList<ListItem>
{
};
