#pragma once

#include <JuceHeader.h>

// One scene of the context-editor manager: the place whose selected item's editor is current.
class ContextEditorManagerScene
{
public:
    virtual ~ContextEditorManagerScene() = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ContextEditorManagerScene)
};
