/*
 * Gathers what one internal drag carries, answers its target's questions about it, and paints the
 * drag image. A source takes the cleared instance, adds items, files or owned objects, and calls
 * startDraggingFrom, which sizes the component, renders it into an image and hands that to the
 * drag container. The type queries work on draggedItems through getTaggedItems, whose result runs
 * from last added to first, so the direction in which a query walks it decides which of two items
 * of one type wins.
 */
#include "GrovlinTreeItemDragAndDropComponent.h"

#include "AudioDragAndDropContainer.h"
#include "DragDescriptions.h"
#include "DraggableObject.h"
#include "PimseyLook.h"
#include "SVGIcon.h"
#include "StoredXml.h"
#include "TaggedItemBase.h"
#include "TaggedItemHandler.h"
#include "ZOLTHistory.h"

JUCE_IMPLEMENT_SINGLETON(GrovlinTreeItemDragAndDropComponent)

GrovlinTreeItemDragAndDropComponent::~GrovlinTreeItemDragAndDropComponent()
{
    // JUCE deletes this object at shutdown through DeletedAtShutdown; the singleton pointer has to
    // be cleared here or it would dangle.
    clearSingletonInstance();
}

GrovlinTreeItemDragAndDropComponent* GrovlinTreeItemDragAndDropComponent::getClearedInstance()
{
    auto* instance = getInstance();
    // The lock is held for the clearing alone and is free again on return, before the caller adds
    // anything.
    const juce::ScopedLock sl(instance->lock);
    instance->clear();
    return instance;
}

void GrovlinTreeItemDragAndDropComponent::clear()
{
    // Undo history, source, target and modifiers are left as they are; they have their own setters
    // or are set at the drag's start.
    heldXml.reset();
    xmlElements.clear();
    files.clear();
    // The owned objects are dragged items too: no pointer to them outlives this.
    draggedItems.clear();
    ownedObjects.clear();
}

void GrovlinTreeItemDragAndDropComponent::addOwnedObject(std::unique_ptr<TaggedItemBase> object)
{
    if (object == nullptr)
        return;
    // One pointer goes into two lists: draggedItems serves the queries, ownedObjects does the
    // deleting.
    addItem(object.get());
    ownedObjects.add(object.release());
}

void GrovlinTreeItemDragAndDropComponent::addXml(std::unique_ptr<juce::XmlElement> element)
{
    if (element != nullptr)
        xmlElements.add(element.release());
}

void GrovlinTreeItemDragAndDropComponent::setHeldXml(std::unique_ptr<juce::XmlElement> element)
{
    heldXml = std::move(element);
}

void GrovlinTreeItemDragAndDropComponent::addItem(DraggableObject* item)
{
    if (item != nullptr)
        draggedItems.add(item);
}

void GrovlinTreeItemDragAndDropComponent::addFile(const juce::String& path)
{
    files.add(path);
}

juce::StringArray GrovlinTreeItemDragAndDropComponent::getFiles() const
{
    return files;
}

juce::StringArray GrovlinTreeItemDragAndDropComponent::getAllFiles() const
{
    auto all = files;
    for (int i = ownedObjects.size(); --i >= 0;)
        all.add(ownedObjects.getUnchecked(i)->getTagValue().getFullPathName());
    // The comparison is case-sensitive and keeps the first occurrence: files a and b with owned
    // objects for b and c give a, b, c, b, which shrinks to a, b, c.
    all.removeDuplicates(false);
    return all;
}

void GrovlinTreeItemDragAndDropComponent::setUndoHistory(ZOLTHistory* history)
{
    undoHistory = history;
}

ZOLTHistory* GrovlinTreeItemDragAndDropComponent::getUndoHistory() const
{
    return undoHistory.get();
}

void GrovlinTreeItemDragAndDropComponent::setTargetComponent(juce::Component* target)
{
    targetComponent = target;
}

juce::Array<TaggedItemBase*> GrovlinTreeItemDragAndDropComponent::getTaggedItems() const
{
    return getDraggedItemsOfKind<TaggedItemBase>();
}

bool GrovlinTreeItemDragAndDropComponent::hasItemAcceptedBy(TaggedItemHandler* handler) const
{
    if (handler == nullptr)
        return false;
    for (auto* item : getTaggedItems())
        if (handler->canHandle(item))
            return true;
    return false;
}

bool GrovlinTreeItemDragAndDropComponent::hasItemOfType(const juce::String& type) const
{
    for (auto* item : getTaggedItems())
        if (item->getTagType() == type)
            return true;
    return false;
}

juce::String GrovlinTreeItemDragAndDropComponent::getFileOfItemOfType(const juce::String& type) const
{
    const auto tagged = getTaggedItems();
    // Walking the reversed list backwards finds the first added item: with A then B added, the
    // list is B, A and the loop starts at A.
    for (int i = tagged.size(); --i >= 0;)
        if (tagged[i]->getTagType() == type)
            return tagged[i]->getTagValue().getFullPathName();
    return {};
}

std::unique_ptr<juce::XmlElement> GrovlinTreeItemDragAndDropComponent::loadXmlOfItemOfType(const juce::String& type) const
{
    const auto path = getFileOfItemOfType(type);
    // juce::File expects an absolute path, so a relative tag value ends in null here as an empty
    // one does.
    if (path.isEmpty() || ! juce::File::isAbsolutePath(path))
        return nullptr;
    return StoredXml::parseFile(juce::File(path));
}

void GrovlinTreeItemDragAndDropComponent::notifyDropFinished()
{
    const auto tagged = getTaggedItems();
    if (! tagged.isEmpty())
        tagged.getFirst()->dropFinished();
}

bool GrovlinTreeItemDragAndDropComponent::startDraggingFrom(juce::Component* source)
{
    auto* container = AudioDragAndDropContainer::findOutermostContainerFor(source);
    if (container == nullptr || container->isDragAndDropActive())
        return false;

    // An image needs at least one square, also for a drag that carries nothing.
    const auto squares = juce::jmax(1, files.size() + draggedItems.size());
    // Two files and three items give five squares, of which paint fills the first three; the rest
    // of the image stays transparent.
    setSize(squares * PimseyLook::rowSize, PimseyLook::rowSize);
    const auto image = createImageOf();
    sourceComponent = source;
    // The framework's drag starts from the source itself, not from this off-screen carrier: a drag that is
    // refused then flies back to where it began, and it ends should the source go.
    container->startDragging(DragDescriptions::itemDragComponent, source, image);
    return true;
}

juce::Image GrovlinTreeItemDragAndDropComponent::createImageOf()
{
    juce::Image image(juce::Image::ARGB, juce::jmax(1, getWidth()), juce::jmax(1, getHeight()), true);
    juce::Graphics g(image);
    paint(g);
    return image;
}

void GrovlinTreeItemDragAndDropComponent::paint(juce::Graphics& g)
{
    g.setColour(PimseyLook::getInstance()->textColour);
    const auto h = (float) getHeight();
    for (int i = 0; i < draggedItems.size(); ++i)
    {
        // An item without an icon leaves its square blank, so the icons after it keep their
        // places.
        const auto icon = SVGIcon::getInstance()->getPath(draggedItems[i]->getIconName());
        if (! icon.isEmpty())
            g.fillPath(icon, icon.getTransformToScaleToFit({ i * h, 0.0f, h, h }, true));
    }
}
