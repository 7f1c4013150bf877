#pragma once

#include <JuceHeader.h>

#include "ChangeTransporter.h"

class ContextEditorManagerScene;
class ContextEditorSource;

// The selection of the item whose context editor is current: one or more scenes, each a stack of sources
// whose top is the selected one. Sends its change message whenever the current scene or a stack changes.
class ContextEditorManager : public ChangeTransporter
{
public:
    // What the editor offers to the views below it.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual ContextEditorManager* getContextEditorManager() = 0;
    };

    ContextEditorManager() = default;
    ~ContextEditorManager() override;

    // Null allowed; nothing when it is current already.
    void setCurrentScene(ContextEditorManagerScene* scene);
    ContextEditorManagerScene* getCurrentScene() const { return currentScene.get(); }
    // Takes the source out of every scene; answers whether it was the top of any.
    bool removeFromAllScenes(ContextEditorSource* source);

    // Guards every scene's stack.
    juce::CriticalSection& getLock() { return lock; }
    int getNumScenes() const { return scenes.size(); }

private:
    friend class ContextEditorManagerScene;

    juce::Array<ContextEditorManagerScene*> scenes;
    juce::CriticalSection lock;
    juce::WeakReference<ContextEditorManagerScene> currentScene;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ContextEditorManager)
    JUCE_DECLARE_NON_COPYABLE(ContextEditorManager)
};
