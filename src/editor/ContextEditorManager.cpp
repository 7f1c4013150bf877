#include "ContextEditorManager.h"

#include "ContextEditorManagerScene.h"

ContextEditorManager::~ContextEditorManager()
{
    masterReference.clear();
}

void ContextEditorManager::setCurrentScene(ContextEditorManagerScene* scene)
{
    if (currentScene.get() == scene)
        return;
    currentScene = scene;
    sendChangeMessage();
}

bool ContextEditorManager::removeFromAllScenes(ContextEditorSource* source)
{
    bool wasTop = false;
    for (int i = scenes.size(); --i >= 0;)
    {
        auto* scene = scenes.getUnchecked(i);
        wasTop = scene->isTop(source) || wasTop;
        scene->remove(source);
    }
    return wasTop;
}
