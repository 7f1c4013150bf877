#pragma once

#include <JuceHeader.h>

#include "LayoutStore.h"

// A mix-in of the editor window: names areas of the window ("slots") by placeholder components and shows one
// modal component at a time over a slot, on a dark backdrop that takes every click in its area. What is shown
// is kept by the layout store, so that a new window of the same frame shows it again.
class LayoutSlotProvider : public juce::ComponentListener
{
public:
    // The dark cover over the modal slot; its first child is the modal content.
    class ModalBackdrop : public juce::Component, public juce::ChangeListener, public juce::ComponentListener
    {
    public:
        explicit ModalBackdrop(LayoutSlotProvider& provider);
        ~ModalBackdrop() override;

        void paint(juce::Graphics& g) override;
        void resized() override;
        // From the desktop animator: hides the backdrop once a fade to alpha 0 has ended.
        void changeListenerCallback(juce::ChangeBroadcaster* source) override;
        // The modal content deleted from outside: the backdrop goes at once.
        void componentBeingDeleted(juce::Component& component) override;

    private:
        void hideIfFadedOut();

        juce::WeakReference<LayoutSlotProvider> provider;
    };

    // The backdrop covers `host` (the editor window) and is added to it as a hidden child.
    LayoutSlotProvider(LayoutStore* store, juce::Component& host);
    ~LayoutSlotProvider() override;

    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted(juce::Component&) override {}

    // Names the placeholder's area `name` (replacing an earlier placeholder of that name) and lays it out.
    void registerSlot(juce::Component* placeholder, const juce::String& name);

    // Opens `content` over the slot on the backdrop, or closes the shown one: it closes when `content` is
    // null, or when `opener` opened the component that is shown; otherwise it opens, replacing what is shown.
    // `opener` is an identity only. The content is handed over: the store owns it once shown, and a content
    // that is not shown (the call closes, or the slot is not registered) is deleted. A zero inset centres a
    // content that has a size and fills the slot with one that has none.
    void toggleModal(juce::Component* content, const void* opener, const juce::String& slotName,
                     juce::BorderSize<int> inset);
    // Who opened the modal component that is shown (null when none): compare it, never follow it.
    const void* getModalOpener() const;
    // Puts what the store keeps into this window's slots; called when a new editor window is built.
    void updateFromStore();

    // The first provider from the component itself up its parents that is not to be skipped.
    static LayoutSlotProvider* findFor(juce::Component* component);

    bool skipInLookup = false;

private:
    friend class LayoutStore;

    // The live placeholder of the slot, or null.
    juce::Component* getSlot(const juce::String& name) const;
    bool isSlot(juce::Component& component) const;
    void layOutSlot(const juce::String& name);
    void showModal(juce::Component& content, juce::Rectangle<int> bounds);
    void discard(juce::Component* content);
    juce::BorderSize<int> getModalInset() const;

    juce::Component::SafePointer<juce::Component> host;
    juce::StringArray slotNames;
    juce::HashMap<juce::String, juce::Component::SafePointer<juce::Component>> slots;
    juce::WeakReference<LayoutStore> store;
    JUCE_DECLARE_WEAK_REFERENCEABLE(LayoutSlotProvider)
    std::unique_ptr<ModalBackdrop> backdrop;

    JUCE_DECLARE_NON_COPYABLE(LayoutSlotProvider)
};
