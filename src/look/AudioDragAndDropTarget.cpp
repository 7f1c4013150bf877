/*
 * Keeps a drop target on its container's list and turns dropped files into one kind of drop.
 * During a drag, dragStarted and dragEnded set the state that is painted, with the verdict taken
 * from the virtual isInterestedInDragSource. Browser files go through itemDropped to filesDropped,
 * the entry for desktop files too, and end in the subclass's itemComponentDropped. Container,
 * owner and hovered zone are held weakly, since they may go before the target does.
 */
#include "AudioDragAndDropTarget.h"

#include "DragDescriptions.h"
#include "GrovlinTreeItemDragAndDropComponent.h"

AudioDragAndDropTarget::AudioDragAndDropTarget(juce::Component& ownerComponent) : owner(&ownerComponent)
{
}

AudioDragAndDropTarget::~AudioDragAndDropTarget()
{
    // The container's list holds plain pointers, so the target has to leave it before it dies.
    setContainer(nullptr);
}

bool AudioDragAndDropTarget::isInterestedInDragSource(const SourceDetails& details)
{
    const auto description = details.description.toString();
    const auto files = description == DragDescriptions::browserFiles
                           ? GrovlinTreeItemDragAndDropComponent::getInstance()->getFiles()
                           : juce::StringArray();
    // Asking afresh only when the owner, description or files differ saves repeating the file
    // check. lastOwner is compared here, never dereferenced.
    if (lastOwner == owner.get() && lastDescription == description && lastFiles == files)
        return cachedInterest;

    lastOwner = owner.get();
    lastDescription = description;
    lastFiles = files;
    if (description == DragDescriptions::browserFiles)
        cachedInterest = (acceptsBrowserFiles() || acceptsPluginChainElements()) && isInterestedInFileDrag(files);
    else if (description == DragDescriptions::pluginChainElement)
        cachedInterest = acceptsPluginChainElements();
    else
        cachedInterest = false;
    return cachedInterest;
}

void AudioDragAndDropTarget::itemDropped(const SourceDetails& details)
{
    const auto description = details.description.toString();
    if (description == DragDescriptions::browserFiles)
        filesDropped(lastFiles, details.localPosition.x, details.localPosition.y);
    if (description == DragDescriptions::droppedObject || description == DragDescriptions::browserFiles)
        endHighlighting();
}

void AudioDragAndDropTarget::filesDropped(const juce::StringArray& files, int x, int y)
{
    auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    // Files are added from last to first: a, b, c go in as c, b, a.
    for (int i = files.size(); --i >= 0;)
        dragComponent->addFile(files[i]);
    itemComponentDropped(x, y, dragComponent);
}

void AudioDragAndDropTarget::fileDragEnter(const juce::StringArray&, int, int)
{
    fileDragModifiers = juce::ModifierKeys::getCurrentModifiers();
}

void AudioDragAndDropTarget::setContainer(AudioDragAndDropContainer* newContainer)
{
    // A container that has been destroyed reads as null here, so there is no list left to leave.
    if (container.get() == newContainer)
        return;
    if (auto* old = container.get())
        old->targets.removeAllInstancesOf(this);
    container = newContainer;
    if (newContainer != nullptr)
        newContainer->targets.addIfNotAlreadyThere(this);
}

void AudioDragAndDropTarget::setHoveredZone(DropZone* zone)
{
    hoveredZone = zone;
    repaintOwner();
}

void AudioDragAndDropTarget::endHighlighting()
{
    dragOfInterest = false;
    dragInProgress = false;
    repaintOwner();
}

void AudioDragAndDropTarget::dragStarted(const SourceDetails& details)
{
    dragInProgress = true;
    dragOfInterest = isInterestedInDragSource(SourceDetails(details.description, details.sourceComponent.get(), {}));
    // endHighlighting keeps the hovered zone, so one left over from the previous drag is cleared
    // here.
    hoveredZone = nullptr;
    repaintOwner();
}

void AudioDragAndDropTarget::dragEnded()
{
    endHighlighting();
}

void AudioDragAndDropTarget::repaintOwner()
{
    if (auto* c = owner.get())
        c->repaint();
}
