#include "ContextEditorSource.h"

#include "ComponentLookup.h"
#include "ContextEditorManager.h"
#include "ContextEditorManagerScene.h"

ContextEditorSource::~ContextEditorSource()
{
    for (auto& view : views)
        if (auto* c = view.getComponent())
        {
            c->removeMouseListener(this);
            c->removeComponentListener(this);
        }
    // A scene must not keep a pointer to a source that is gone.
    if (auto* m = manager.get())
        m->removeFromAllScenes(this);
    else if (auto* s = scene.get())
        s->remove(this);
    masterReference.clear();
}

void ContextEditorSource::joinManager(ContextEditorManager* newManager)
{
    manager = newManager;
    if (auto* m = manager.get())
        joinScene(m->getCurrentScene());
}

void ContextEditorSource::joinScene(ContextEditorManagerScene* newScene)
{
    if (newScene != nullptr)
        scene = newScene;
    if (auto* s = scene.get())
        s->bringToTop(this);
}

void ContextEditorSource::joinManagerAbove(juce::Component& component)
{
    if (auto* source = ComponentLookup::findAbove<ContextEditorManager::Source>(&component))
        joinManager(source->getContextEditorManager());
}

void ContextEditorSource::listenTo(juce::Component& view)
{
    stopListeningTo(view);
    views.add(&view);
    view.addMouseListener(this, false);
    view.addComponentListener(this);
}

void ContextEditorSource::stopListeningTo(juce::Component& view)
{
    view.removeMouseListener(this);
    view.removeComponentListener(this);
    views.removeIf([&view](const juce::Component::SafePointer<juce::Component>& p) {
        return p.getComponent() == nullptr || p.getComponent() == &view;
    });
}

void ContextEditorSource::componentBeingDeleted(juce::Component& component)
{
    views.removeIf([&component](const juce::Component::SafePointer<juce::Component>& p) {
        return p.getComponent() == nullptr || p.getComponent() == &component;
    });
}

void ContextEditorSource::mouseDown(const juce::MouseEvent& e)
{
    if (e.eventComponent != nullptr)
        joinManagerAbove(*e.eventComponent);
}

void ContextEditorSource::componentParentHierarchyChanged(juce::Component& component)
{
    if (auto* source = ComponentLookup::findAbove<ContextEditorManager::Source>(&component))
        if (auto* m = source->getContextEditorManager(); m != manager.get())
            manager = m;
    if (auto* m = manager.get())
        if (auto* current = m->getCurrentScene(); current != nullptr && current != scene.get())
            scene = current;
    if (wasTop)
        if (auto* s = scene.get())
            s->bringToTop(this);
    wasTop = false;
}

bool ContextEditorSource::withdrawFromScene()
{
    if (auto* s = scene.get())
    {
        wasTop = s->isTop(this);
        s->remove(this);
    }
    else
    {
        auto* m = manager.get();
        wasTop = m != nullptr && m->removeFromAllScenes(this);
    }
    return wasTop;
}

void ContextEditorSource::restoreToScene()
{
    if (wasTop)
        if (auto* s = scene.get())
            s->bringToTop(this);
    wasTop = false;
}
