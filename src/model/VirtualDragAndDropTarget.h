#pragma once

#include <JuceHeader.h>

class GrovlinTreeItemDragAndDropComponent;

// Drag hooks of a model object, asked by the row view that shows it.
class VirtualDragAndDropTarget
{
public:
    virtual ~VirtualDragAndDropTarget() = default;
    virtual bool isInterestedInDrag(GrovlinTreeItemDragAndDropComponent* /*dragComponent*/) { return false; }
    virtual void itemDropped(juce::Point<int> /*dropPosition*/, GrovlinTreeItemDragAndDropComponent* /*dragComponent*/) {}
    virtual void dragHook() {}
};
