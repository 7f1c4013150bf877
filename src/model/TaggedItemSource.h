#pragma once

#include <JuceHeader.h>

#include "DraggableObject.h"

// An object that can hand out a tagged payload for dragging.
class TaggedItemSource
{
public:
    virtual ~TaggedItemSource() = default;
    // A new payload, owned by the caller, or null.
    virtual std::unique_ptr<DraggableObject> createTaggedItem() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(TaggedItemSource)
};
