#pragma once

#include "ListItem.h"
#include "XmlAble.h"

// A list item that is stored.
class XmlAbleListItem : public ListItem, public virtual XmlAble
{
};
