#pragma once

#include <JuceHeader.h>

// The lookup rule of the editor's services: walk from a component's parent up the parent chain and take
// the first ancestor that implements the service.
namespace ComponentLookup
{
template <typename Service>
Service* findAbove(juce::Component* component)
{
    for (auto* c = component != nullptr ? component->getParentComponent() : nullptr; c != nullptr; c = c->getParentComponent())
        if (auto* s = dynamic_cast<Service*>(c))
            return s;
    return nullptr;
}
}
