#pragma once

#include "IconSource.h"

// A payload that can be dragged; it shows its icon while dragged.
class DraggableObject : public IconSource
{
};
