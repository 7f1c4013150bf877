#pragma once

#include <JuceHeader.h>

#include "AudioDragAndDropTarget.h"
#include "DropZone.h"

// A drop target with named drop zones: while a drag runs, the zones of a target that accepts it are tinted
// (the one under the mouse more strongly) and a target that refuses it is greyed out. It joins the window's
// container as soon as its owner is placed in the window. Owners call paintDropZones after painting their
// children.
class GrovlinDragAndDropTarget : public AudioDragAndDropTarget
{
public:
    explicit GrovlinDragAndDropTarget(juce::Component& owner);
    ~GrovlinDragAndDropTarget() override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }
    void itemComponentDropped(int, int, GrovlinTreeItemDragAndDropComponent*) override {}

    void componentParentHierarchyChanged(juce::Component& component) override;
    // Whether the target takes the payload of an internal drag: a target that is also a tagged-item handler
    // takes a drag that holds a tagged item it can handle.
    virtual bool acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent);
    virtual bool acceptsTreeItems() { return true; }
    void componentMovedOrResized(juce::Component&, bool, bool) override {}

    void paintDropZones(juce::Graphics& g);

    // The owner's zones, not owned; the owner keeps their areas up to date. The last added is tested first.
    void addZone(DropZone* zone) { zones.add(zone); }
    // The zone under a position, from the last to the first; with no zones the whole owner.
    DropZone* findZoneAt(juce::Point<int> position);

protected:
    juce::Array<DropZone*> zones;
    std::unique_ptr<DropZone> defaultZone;

private:
    // The zones as they are tested and painted: the owner's, or the default zone over the whole owner.
    juce::Array<DropZone*> getEffectiveZones();
};
