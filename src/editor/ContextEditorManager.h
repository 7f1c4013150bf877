#pragma once

#include <JuceHeader.h>

#include "ContextEditorManagerScene.h"

// Tracks which scene's selected item has the current context editor.
class ContextEditorManager
{
public:
    void addScene(ContextEditorManagerScene* scene)
    {
        const juce::ScopedLock sl(lock);
        scenes.addIfNotAlreadyThere(scene);
    }
    void setCurrentScene(ContextEditorManagerScene* scene)
    {
        const juce::ScopedLock sl(lock);
        currentScene = scene;
    }
    ContextEditorManagerScene* getCurrentScene() const { return currentScene.get(); }

private:
    juce::CriticalSection lock;
    juce::Array<ContextEditorManagerScene*> scenes;
    juce::WeakReference<ContextEditorManagerScene> currentScene;
};
