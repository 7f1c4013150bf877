#pragma once

#include <JuceHeader.h>

// An item that can show a context editor and takes part in the editor's selection of the current one.
// There is no context-editor manager yet, so withdrawing and restoring only keep the "was top" flag.
class ContextEditorSource : public virtual juce::MouseListener, public virtual juce::ComponentListener
{
public:
    ~ContextEditorSource() override = default;

    virtual std::unique_ptr<juce::Component> createContextEditor() = 0;
    virtual juce::String getContextEditorName() = 0;

    // Leaves the selection; answers whether this source was the selected one.
    bool withdrawFromScene();
    // Comes back as the selected one when it was that when withdrawn.
    void restoreToScene();

private:
    bool wasTop = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ContextEditorSource)
};
