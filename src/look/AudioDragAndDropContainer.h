#pragma once

#include <JuceHeader.h>

class AudioDragAndDropTarget;

// The editor window's drag container. It knows every drop target registered inside it, so that all of them
// show at the start of a drag whether they accept it, and it hands an internal drag's files to the
// operating system when the drag leaves the window. The window itself refuses files from the desktop; the
// targets inside it take them.
class AudioDragAndDropContainer : public juce::DragAndDropContainer,
                                  private juce::Timer,
                                  public juce::FileDragAndDropTarget
{
public:
    AudioDragAndDropContainer() = default;
    ~AudioDragAndDropContainer() override = default;

    bool shouldDropFilesWhenDraggedExternally(const juce::DragAndDropTarget::SourceDetails& details,
                                              juce::StringArray& files, bool& canMoveFiles) override;
    void dragOperationStarted(const juce::DragAndDropTarget::SourceDetails& details) override;
    void dragOperationEnded(const juce::DragAndDropTarget::SourceDetails& details) override;

    bool isInterestedInFileDrag(const juce::StringArray&) override { return false; }
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void filesDropped(const juce::StringArray&, int, int) override {}

    // Starts the framework's drag inside this window only. The unused flag is kept for the callers' form.
    void startDragging(const juce::String& description, juce::Component* source, const juce::Image& dragImage,
                       bool unused = false, const juce::Point<int>* imageOffset = nullptr);

    // The outermost container among the component itself and its parents, or null.
    static AudioDragAndDropContainer* findOutermostContainerFor(juce::Component* component);

    const juce::Array<AudioDragAndDropTarget*>& getTargets() const { return targets; }

private:
    friend class AudioDragAndDropTarget;

    void timerCallback() override {}
    juce::Component* asComponent();

    juce::String currentDescription;
    juce::WeakReference<juce::Component> sourceComponent;
    juce::Array<AudioDragAndDropTarget*> targets;

    JUCE_DECLARE_WEAK_REFERENCEABLE(AudioDragAndDropContainer)
};
