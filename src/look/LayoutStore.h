#pragma once

#include <JuceHeader.h>

#include "OverLayComponent.h"

class LayoutSlotProvider;

// Keeps what the editor windows show over their layout slots while windows come and go: the modal component
// (owned) with its slot, inset and opener, and the named overlays. A new window's provider puts them back
// (LayoutSlotProvider::updateFromStore). The processor frame is one.
class LayoutStore
{
public:
    LayoutStore() = default;
    ~LayoutStore();

    // Takes the component over; a different previous one is deleted.
    void setModalComponent(juce::Component* newComponent);
    // Null when there is none, also when it was deleted from outside.
    juce::Component* getModalComponent() const { return modalComponent.getComponent(); }

    OverLayComponent* getOverlay(const juce::String& name) const;
    // Puts the live overlays into the provider's slots of the same names, then shows the modal component
    // again in the provider's backdrop.
    void placeOverlays(LayoutSlotProvider& provider);

    // The provider's backdrop starts or stops listening to the modal component.
    void attachBackdrop(LayoutSlotProvider& provider);
    void detachBackdrop(LayoutSlotProvider& provider);

private:
    friend class LayoutSlotProvider;

    // Who opened the modal component: an identity that is only compared, never followed.
    const void* modalOpener = nullptr;
    juce::String modalSlotName;
    juce::BorderSize<int> modalInset;
    // Owned; a safe pointer, so that a component deleted from outside is not deleted again.
    juce::Component::SafePointer<juce::Component> modalComponent;
    juce::HashMap<juce::String, juce::Component::SafePointer<OverLayComponent>> overlays;

    JUCE_DECLARE_WEAK_REFERENCEABLE(LayoutStore)
    JUCE_DECLARE_NON_COPYABLE(LayoutStore)
};
