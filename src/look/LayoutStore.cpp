/*
 * Holds the modal component and the named overlays apart from the windows that show them. When a
 * provider asks, placeOverlays moves them into its slots and backdrop. The attach and detach calls
 * add or remove that backdrop as a listener of the modal component.
 */
#include "LayoutStore.h"

#include "LayoutSlotProvider.h"

LayoutStore::~LayoutStore()
{
    setModalComponent(nullptr);
}

void LayoutStore::setModalComponent(juce::Component* newComponent)
{
    auto* old = modalComponent.getComponent();
    // Swapped before the deletion, so what the old component sets off while dying already finds
    // the new one.
    modalComponent = newComponent;
    if (old != newComponent)
        delete old;
}

OverLayComponent* LayoutStore::getOverlay(const juce::String& name) const
{
    return overlays.contains(name) ? overlays[name].getComponent() : nullptr;
}

void LayoutStore::placeOverlays(LayoutSlotProvider& provider)
{
    for (juce::HashMap<juce::String, juce::Component::SafePointer<OverLayComponent>>::Iterator i(overlays); i.next();)
    {
        auto* overlay = i.getValue().getComponent();
        auto* placeholder = provider.getSlot(i.getKey());
        if (overlay == nullptr || placeholder == nullptr)
            continue;
        overlay->setProvider(&provider);
        if (auto* parent = placeholder->getParentComponent())
            parent->addChildComponent(overlay);
        overlay->setBounds(placeholder->getBounds());
    }
    // Empty bounds leave the backdrop as it is placed.
    if (auto* modal = getModalComponent())
        provider.showModal(*modal, {});
}

void LayoutStore::attachBackdrop(LayoutSlotProvider& provider)
{
    if (auto* modal = getModalComponent())
        modal->addComponentListener(provider.backdrop.get());
}

void LayoutStore::detachBackdrop(LayoutSlotProvider& provider)
{
    if (auto* modal = getModalComponent())
        modal->removeComponentListener(provider.backdrop.get());
}
