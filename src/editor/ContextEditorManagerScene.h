#pragma once

#include <JuceHeader.h>

class ContextEditorManager;
class ContextEditorSource;

// One stack of context-editor sources; its last entry, the top, is the selected one. Each source is held
// at most once. Registers itself with its manager for its whole life.
class ContextEditorManagerScene
{
public:
    // The manager must exist.
    explicit ContextEditorManagerScene(ContextEditorManager* manager);
    virtual ~ContextEditorManagerScene();

    bool isTop(ContextEditorSource* source) const;
    // Both under the manager's lock, with its change message; nothing once the manager is gone.
    void remove(ContextEditorSource* source);
    void bringToTop(ContextEditorSource* source);

    ContextEditorSource* getTop() const { return stack.getLast(); }
    const juce::Array<ContextEditorSource*>& getStack() const { return stack; }
    ContextEditorManager* getManager() const { return manager.get(); }

private:
    juce::Array<ContextEditorSource*> stack;
    juce::WeakReference<ContextEditorManager> manager;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ContextEditorManagerScene)
    JUCE_DECLARE_NON_COPYABLE(ContextEditorManagerScene)
};
