#include "BoundDrivenComponent.h"

BoundDrivenComponent::BoundDrivenComponent(BoundsDriver* d) : driver(d)
{
    if (d != nullptr)
        d->addChangeListener(this);
    // The subclass's scale and offset are not there yet; subclasses update again once they are built.
    updateBoundsFromDriver();
}

BoundDrivenComponent::~BoundDrivenComponent()
{
    if (auto* d = driver.get())
        d->removeChangeListener(this);
}

void BoundDrivenComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    updateBoundsFromDriver();
}

void BoundDrivenComponent::updateBoundsFromDriver()
{
    auto* d = getDriver();
    if (d == nullptr)
        return;
    setBounds(BoundsDriver::scaleOutwards(d->getBounds() + getOffset(), getScale()));
}
