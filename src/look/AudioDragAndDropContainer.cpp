/*
 * Runs drags inside the window and offers their files to the system when they leave it.
 * startDragging notes the source and description and lets JUCE begin; the start and end callbacks
 * then set the cursor and notify the registered targets.
 */
#include "AudioDragAndDropContainer.h"

#include "AudioDragAndDropTarget.h"
#include "DragDescriptions.h"
#include "GrovlinTreeItemDragAndDropComponent.h"

bool AudioDragAndDropContainer::shouldDropFilesWhenDraggedExternally(
    const juce::DragAndDropTarget::SourceDetails& details, juce::StringArray& files, bool& canMoveFiles)
{
    if (details.description.toString() == DragDescriptions::itemDragComponent)
    {
        auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getInstance();
        const auto carried = dragComponent->getAllFiles();
        // Without files the framework lets the drag go on, and it may come back into the window: its
        // payload is kept for a drop there.
        if (carried.isEmpty())
            return true;
        files.addArray(carried);
        const auto modifiers = dragComponent->getDragModifiers();
        // Comes after the files and modifiers have been read from the component.
        dragComponent->clear();
        if (modifiers.isRightButtonDown())
            canMoveFiles = true;
    }
    // Also reached for other descriptions, with files untouched; JUCE starts an external drag only
    // if the list is not empty.
    return true;
}

void AudioDragAndDropContainer::dragOperationStarted(const juce::DragAndDropTarget::SourceDetails& details)
{
    if (auto* c = asComponent())
        c->setMouseCursor(juce::MouseCursor::DraggingHandCursor);
    // Counting down (three targets: 2, 1, 0) means a target that removes itself in its callback
    // makes the loop skip no other.
    for (int i = targets.size(); --i >= 0;)
        if (auto* target = targets[i])
            target->dragStarted(details);
}

void AudioDragAndDropContainer::dragOperationEnded(const juce::DragAndDropTarget::SourceDetails&)
{
    if (auto* c = asComponent())
        c->setMouseCursor(juce::MouseCursor::NormalCursor);
    for (int i = targets.size(); --i >= 0;)
        if (auto* target = targets[i])
            target->dragEnded();
}

void AudioDragAndDropContainer::startDragging(const juce::String& description, juce::Component* source,
                                              const juce::Image& dragImage, bool,
                                              const juce::Point<int>* imageOffset)
{
    // Set before the base call, because JUCE calls dragOperationStarted from inside it.
    sourceComponent = source;
    currentDescription = description;
    juce::DragAndDropContainer::startDragging(juce::var(description), source, juce::ScaledImage(dragImage), false,
                                              imageOffset);
}

// Climbs to the root, overwriting earlier matches, so the topmost container wins; the component
// itself counts, and null gives null.
AudioDragAndDropContainer* AudioDragAndDropContainer::findOutermostContainerFor(juce::Component* component)
{
    AudioDragAndDropContainer* outermost = nullptr;
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
        if (auto* found = dynamic_cast<AudioDragAndDropContainer*>(c))
            outermost = found;
    return outermost;
}

juce::Component* AudioDragAndDropContainer::asComponent()
{
    return dynamic_cast<juce::Component*>(this);
}
