#include "ContextEditorManagerScene.h"

#include "ContextEditorManager.h"

ContextEditorManagerScene::ContextEditorManagerScene(ContextEditorManager* m) : manager(m)
{
    jassert(m != nullptr);
    m->scenes.add(this);
}

ContextEditorManagerScene::~ContextEditorManagerScene()
{
    if (auto* m = manager.get())
        m->scenes.removeAllInstancesOf(this);
    masterReference.clear();
}

bool ContextEditorManagerScene::isTop(ContextEditorSource* source) const
{
    return ! stack.isEmpty() && stack.getLast() == source;
}

void ContextEditorManagerScene::remove(ContextEditorSource* source)
{
    auto* m = manager.get();
    if (m == nullptr)
        return;
    const juce::ScopedLock sl(m->getLock());
    stack.removeAllInstancesOf(source);
    m->sendChangeMessage();
}

void ContextEditorManagerScene::bringToTop(ContextEditorSource* source)
{
    auto* m = manager.get();
    if (m == nullptr)
        return;
    const juce::ScopedLock sl(m->getLock());
    stack.removeAllInstancesOf(source);
    stack.add(source);
    m->sendChangeMessage();
}
