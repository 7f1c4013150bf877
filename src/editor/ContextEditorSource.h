#pragma once

#include <JuceHeader.h>

class ContextEditorManager;
class ContextEditorManagerScene;

// An item that can show a context editor and takes part in the editor's selection of the current one. The
// views that show it register it as their mouse and component listener: a click on a view makes it the
// selected source of the editor's current scene, and a view put into the editor joins that scene.
class ContextEditorSource : public virtual juce::MouseListener, public virtual juce::ComponentListener
{
public:
    ~ContextEditorSource() override;

    virtual std::unique_ptr<juce::Component> createContextEditor() = 0;
    virtual juce::String getContextEditorName() = 0;

    // Null clears the reference; a live manager's current scene is joined.
    void joinManager(ContextEditorManager* newManager);
    // A non-null scene becomes this source's scene, which it tops.
    void joinScene(ContextEditorManagerScene* newScene);
    // The manager of the first editor above the component (from its parent up); nothing when there is none.
    void joinManagerAbove(juce::Component& component);

    // A view that shows this source registers it here as its mouse and component listener; the source stops
    // listening to every such view when it goes, so no view calls a deleted source.
    void listenTo(juce::Component& view);
    void stopListeningTo(juce::Component& view);

    void mouseDown(const juce::MouseEvent& e) override;
    void componentParentHierarchyChanged(juce::Component& component) override;
    void componentBeingDeleted(juce::Component& component) override;

    // Leaves the selection; answers whether this source was the selected one.
    bool withdrawFromScene();
    // Comes back as the selected one when it was that when withdrawn.
    void restoreToScene();

    ContextEditorManagerScene* getScene() const { return scene.get(); }
    ContextEditorManager* getManager() const { return manager.get(); }

private:
    bool wasTop = false;
    juce::WeakReference<ContextEditorManagerScene> scene;
    juce::WeakReference<ContextEditorManager> manager;
    juce::Array<juce::Component::SafePointer<juce::Component>> views;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ContextEditorSource)
};
