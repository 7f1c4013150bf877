#pragma once

#include <JuceHeader.h>

#include "AudioDragAndDropContainer.h"
#include "DropZone.h"

class GrovlinTreeItemDragAndDropComponent;

// The drop-target side of a component: it registers with the window's drag container, which tells it when a
// drag starts and ends; it caches whether it wants the drag, and it takes files from the desktop, which it
// hands on as a drop of the tree-item drag component.
class AudioDragAndDropTarget : public juce::DragAndDropTarget,
                               public juce::FileDragAndDropTarget,
                               public juce::ComponentListener
{
public:
    // The owner is the component the target serves (usually the object itself).
    explicit AudioDragAndDropTarget(juce::Component& owner);
    ~AudioDragAndDropTarget() override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }
    bool isInterestedInFileDrag(const juce::StringArray&) override { return true; }
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void fileDragEnter(const juce::StringArray&, int, int) override;
    virtual bool acceptsPluginChainElements() { return true; }
    virtual bool acceptsBrowserFiles() { return true; }
    // Where internal drops and dropped files arrive, in the owner's coordinates.
    virtual void itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent) = 0;

    // Leaves the old container and joins the new one (or none).
    void setContainer(AudioDragAndDropContainer* newContainer);
    AudioDragAndDropContainer* getContainer() const { return container.get(); }

    // The drag state as it is painted.
    bool isDragInProgress() const { return dragInProgress; }
    bool isDragOfInterest() const { return dragOfInterest; }
    DropZone* getHoveredZone() const { return hoveredZone.get(); }

protected:
    juce::Component* getOwner() const { return owner.get(); }
    void setHoveredZone(DropZone* zone);
    // Ends the highlighting after a drop on this target.
    void endHighlighting();

    juce::WeakReference<AudioDragAndDropContainer> container;
    juce::WeakReference<juce::Component> owner;
    juce::StringArray lastFiles;
    juce::Component* lastOwner = nullptr;
    juce::String lastDescription;
    bool cachedInterest = false;
    bool dragOfInterest = false;
    bool dragInProgress = false;
    juce::WeakReference<DropZone> hoveredZone;

private:
    friend class AudioDragAndDropContainer;
    void dragStarted(const SourceDetails& details);
    void dragEnded();
    void repaintOwner();

    juce::ModifierKeys fileDragModifiers;

    JUCE_DECLARE_WEAK_REFERENCEABLE(AudioDragAndDropTarget)
};
