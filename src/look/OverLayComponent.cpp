/*
 * Holds the provider weakly, so the getter returns null once it is deleted.
 */
#include "OverLayComponent.h"

#include "LayoutSlotProvider.h"

void OverLayComponent::setProvider(LayoutSlotProvider* newProvider)
{
    provider = newProvider;
}

LayoutSlotProvider* OverLayComponent::getProvider() const
{
    return provider.get();
}
