#pragma once

#include <JuceHeader.h>

#include "TaggedItemBase.h"

class DraggableObject;
class TaggedItemHandler;
class ZOLTHistory;

// The carrier of every internal drag of the editor: one process-wide component that holds what is dragged
// (items, files, objects of its own), the undo history a drop records into, and paints the drag image.
// Every drag starts from the cleared instance. The dragged items are not owned: their sources keep them
// alive while the drag runs; objects made for the drag alone are owned and count as dragged items.
class GrovlinTreeItemDragAndDropComponent : public juce::Component, public juce::DeletedAtShutdown
{
public:
    GrovlinTreeItemDragAndDropComponent() = default;
    ~GrovlinTreeItemDragAndDropComponent() override;

    JUCE_DECLARE_SINGLETON(GrovlinTreeItemDragAndDropComponent, false)

    // The instance, emptied under its lock.
    static GrovlinTreeItemDragAndDropComponent* getClearedInstance();

    void clear();
    void addItem(DraggableObject* item);
    void addFile(const juce::String& path);
    // An object made for this drag alone; it is dragged like an item and deleted when the instance clears.
    void addOwnedObject(std::unique_ptr<TaggedItemBase> object);
    // XML that the drag carries for its target, deleted when the instance clears.
    void addXml(std::unique_ptr<juce::XmlElement> element);
    void setHeldXml(std::unique_ptr<juce::XmlElement> element);
    juce::XmlElement* getHeldXml() const { return heldXml.get(); }
    const juce::Array<DraggableObject*>& getDraggedItems() const { return draggedItems; }
    juce::StringArray getFiles() const;
    // What a drop outside the program receives: the files, then the files of the owned objects (last to
    // first), each once.
    juce::StringArray getAllFiles() const;
    void setUndoHistory(ZOLTHistory* history);
    ZOLTHistory* getUndoHistory() const;
    void setTargetComponent(juce::Component* target);
    juce::Component* getTargetComponent() const { return targetComponent.get(); }
    juce::Component* getSourceComponent() const { return sourceComponent.get(); }
    void setDragModifiers(juce::ModifierKeys modifiers) { dragModifiers = modifiers; }
    juce::ModifierKeys getDragModifiers() const { return dragModifiers; }

    // The dragged items that are tagged items, the last added first.
    juce::Array<TaggedItemBase*> getTaggedItems() const;
    // The dragged items that are also of the kind T (a modulation source, a tagged item), the last added first.
    template <typename T>
    juce::Array<T*> getDraggedItemsOfKind() const
    {
        juce::Array<T*> found;
        for (int i = draggedItems.size(); --i >= 0;)
            if (auto* item = dynamic_cast<T*>(draggedItems[i]))
                found.add(item);
        return found;
    }
    bool hasItemAcceptedBy(TaggedItemHandler* handler) const;
    bool hasItemOfType(const juce::String& type) const;
    // The tag value (a file path) of the first added tagged item of the type; empty when there is none.
    juce::String getFileOfItemOfType(const juce::String& type) const;
    // That file read by the bounded stored-XML reader; null when there is none or it does not read.
    std::unique_ptr<juce::XmlElement> loadXmlOfItemOfType(const juce::String& type) const;
    // Tells the last added tagged item that its drop has been handled.
    void notifyDropFinished();

    // Starts the drag of what the instance holds in the outermost container above the source. False when
    // there is no container or a drag already runs there.
    bool startDraggingFrom(juce::Component* source);
    juce::Image createImageOf();

    void paint(juce::Graphics& g) override;

private:
    juce::CriticalSection lock;
    juce::ModifierKeys dragModifiers;
    juce::OwnedArray<juce::XmlElement> xmlElements;
    std::unique_ptr<juce::XmlElement> heldXml;
    juce::WeakReference<juce::Component> targetComponent;
    juce::WeakReference<juce::Component> sourceComponent;
    juce::WeakReference<ZOLTHistory> undoHistory;
    juce::Array<DraggableObject*> draggedItems;
    juce::StringArray files;
    juce::OwnedArray<TaggedItemBase> ownedObjects;
};
