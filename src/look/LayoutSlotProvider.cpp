/*
 * Keeps what is shown over the window's slots in step with their placeholders, and opens, closes
 * and fades the modal component. A placeholder that moves reaches layOutSlot through
 * componentMovedOrResized, which moves the overlay and, for the modal slot, the backdrop.
 * toggleModal hands the content to the store and starts the fade on the desktop's animator, whose
 * change message lets the backdrop hide itself. Store, host and placeholders are held weakly and
 * may be gone, hence the null checks.
 */
#include "LayoutSlotProvider.h"

#include "PimseyLook.h"

namespace
{
juce::ComponentAnimator& animator()
{
    return juce::Desktop::getInstance().getAnimator();
}
}

LayoutSlotProvider::ModalBackdrop::ModalBackdrop(LayoutSlotProvider& p) : provider(&p)
{
    setVisible(false);
    setInterceptsMouseClicks(true, true);
}

LayoutSlotProvider::ModalBackdrop::~ModalBackdrop()
{
    // The desktop's animator outlives the backdrop, which may go in the middle of a fade.
    animator().removeChangeListener(this);
}

void LayoutSlotProvider::ModalBackdrop::paint(juce::Graphics& g)
{
    g.fillAll(PimseyLook::getInstance()->darkColour);
}

void LayoutSlotProvider::ModalBackdrop::resized()
{
    auto* content = getChildComponent(0);
    if (content == nullptr)
        return;
    const auto inset = provider != nullptr ? provider->getModalInset() : juce::BorderSize<int>();
    // A set inset outranks the content's own size: in a backdrop of 400 by 300, an inset of 10 on
    // each side gives 380 by 280, while a zero inset puts a content of 200 by 100 at 100, 100.
    if (! inset.isEmpty())
        content->setBounds(inset.subtractedFrom(getLocalBounds()));
    else if (content->getWidth() > 0 && content->getHeight() > 0)
        content->setBounds(getLocalBounds().withSizeKeepingCentre(content->getWidth(), content->getHeight()));
    else
        content->setBounds(getLocalBounds());
}

void LayoutSlotProvider::ModalBackdrop::changeListenerCallback(juce::ChangeBroadcaster*)
{
    hideIfFadedOut();
}

void LayoutSlotProvider::ModalBackdrop::componentBeingDeleted(juce::Component& component)
{
    auto* store = provider != nullptr ? provider->store.get() : nullptr;
    // LayoutStore::setModalComponent stores the new pointer before it deletes the old component,
    // so a content that is closed or replaced no longer matches here, and the backdrop stays for
    // its fade.
    if (store == nullptr || store->getModalComponent() != &component)
        return;
    setVisible(false);
    hideIfFadedOut();
}

void LayoutSlotProvider::ModalBackdrop::hideIfFadedOut()
{
    // The animator serves the whole desktop, so its message may concern another component; a
    // backdrop that is open has alpha 0.9 and stays.
    if (animator().isAnimating(this) || getAlpha() != 0.0f)
        return;
    setVisible(false);
    animator().removeChangeListener(this);
}

// The backdrop takes a weak reference to this provider while it is still being built, which works
// because the header declares the weak-reference master before the backdrop.
LayoutSlotProvider::LayoutSlotProvider(LayoutStore* s, juce::Component& h)
    : host(&h), store(s), backdrop(std::make_unique<ModalBackdrop>(*this))
{
    h.addComponentListener(this);
    h.addChildComponent(*backdrop);
}

LayoutSlotProvider::~LayoutSlotProvider()
{
    // The modal component outlives this window and must not keep a listener that dies with it.
    if (store != nullptr)
        store->detachBackdrop(*this);
    if (host != nullptr)
        host->removeComponentListener(this);
    for (auto& name : slotNames)
        if (auto* placeholder = getSlot(name))
            placeholder->removeComponentListener(this);
}

void LayoutSlotProvider::componentMovedOrResized(juce::Component& component, bool, bool)
{
    juce::StringArray laidOut;
    if (&component == host.getComponent())
    {
        // The whole host first; layOutSlot then shrinks the backdrop to the modal slot when there
        // is one.
        backdrop->setBounds(host->getLocalBounds());
        laidOut = slotNames;
    }
    else
    {
        for (auto& name : slotNames)
            if (getSlot(name) == &component)
                laidOut.add(name);
    }
    if (store != nullptr && store->modalOpener != nullptr)
        store->attachBackdrop(*this);
    for (auto& name : laidOut)
        layOutSlot(name);
}

void LayoutSlotProvider::layOutSlot(const juce::String& name)
{
    auto* placeholder = getSlot(name);
    if (placeholder == nullptr || store == nullptr)
        return;
    if (auto* overlay = store->getOverlay(name))
    {
        overlay->setBounds(placeholder->getBounds());
        overlay->toFront(true);
    }
    // The bounds are relative to the placeholder's parent and are used unconverted.
    if (name == store->modalSlotName)
        backdrop->setBounds(placeholder->getBounds());
}

void LayoutSlotProvider::registerSlot(juce::Component* placeholder, const juce::String& name)
{
    if (placeholder == nullptr)
        return;
    auto* replaced = getSlot(name);
    placeholder->addComponentListener(this);
    slotNames.addIfNotAlreadyThere(name);
    slots.set(name, placeholder);
    // A placeholder that names no slot any more is no longer listened to: it may outlive the provider.
    if (replaced != nullptr && replaced != placeholder && ! isSlot(*replaced))
        replaced->removeComponentListener(this);
    componentMovedOrResized(*placeholder, true, true);
}

void LayoutSlotProvider::toggleModal(juce::Component* content, const void* opener, const juce::String& slotName,
                                     juce::BorderSize<int> inset)
{
    auto* placeholder = getSlot(slotName);
    if (placeholder == nullptr || store == nullptr)
    {
        discard(content);
        return;
    }

    // Cleared during the switch and set again at the end, so layouts set off meanwhile do not move
    // the backdrop to the old slot.
    store->modalSlotName.clear();
    // Decided before the opener is reset below: the same opener calling twice opens, then closes,
    // but if its component was deleted from outside in between, the second call opens again.
    const bool closing = content == nullptr
                         || (opener == store->modalOpener && store->getModalComponent() != nullptr);
    store->modalOpener = nullptr;
    store->modalInset = inset;

    if (closing)
    {
        discard(content);
        store->setModalComponent(nullptr);
        animator().addChangeListener(backdrop.get());
        animator().animateComponent(backdrop.get(), backdrop->getBounds(), 0.0f, 0, false, 1.0, 1.0);
    }
    else
    {
        store->setModalComponent(content);
        store->modalOpener = opener;
        showModal(*content, placeholder->getBounds());
    }

    store->modalSlotName = slotName;
}

void LayoutSlotProvider::showModal(juce::Component& content, juce::Rectangle<int> bounds)
{
    content.addComponentListener(backdrop.get());
    if (! bounds.isEmpty())
        backdrop->setBounds(bounds);
    backdrop->addAndMakeVisible(content);
    // Called outright because setBounds may have kept the size, or ran before the content was a
    // child.
    backdrop->resized();
    // A backdrop still fading out from a close just before counts as hidden: it would hide itself over the
    // newly opened content when that fade ends.
    if (! backdrop->isVisible() || animator().isAnimating(backdrop.get()))
    {
        backdrop->setAlpha(0.0f);
        backdrop->toFront(true);
        animator().animateComponent(backdrop.get(), backdrop->getBounds(), 0.9f, 0, false, 1.0, 1.0);
    }
}

void LayoutSlotProvider::discard(juce::Component* content)
{
    if (content != nullptr && (store == nullptr || content != store->getModalComponent()))
        delete content;
}

const void* LayoutSlotProvider::getModalOpener() const
{
    return store != nullptr ? store->modalOpener : nullptr;
}

void LayoutSlotProvider::updateFromStore()
{
    if (store != nullptr)
        store->placeOverlays(*this);
}

juce::Component* LayoutSlotProvider::getSlot(const juce::String& name) const
{
    return slots.contains(name) ? slots[name].getComponent() : nullptr;
}

bool LayoutSlotProvider::isSlot(juce::Component& component) const
{
    for (auto& name : slotNames)
        if (getSlot(name) == &component)
            return true;
    return false;
}

juce::BorderSize<int> LayoutSlotProvider::getModalInset() const
{
    return store != nullptr ? store->modalInset : juce::BorderSize<int>();
}

LayoutSlotProvider* LayoutSlotProvider::findFor(juce::Component* component)
{
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
    {
        auto* provider = dynamic_cast<LayoutSlotProvider*>(c);
        if (provider != nullptr && ! provider->skipInLookup)
            return provider;
        // At the top the search ends with the provider found there, even one marked to be skipped,
        // or null.
        if (c->getParentComponent() == nullptr)
            return provider;
    }
    return nullptr;
}
