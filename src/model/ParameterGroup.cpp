#include "ParameterGroup.h"

#include "ComponentLookup.h"

ParameterGroup& ParameterGroup::findFor(juce::Component* component)
{
    static ParameterGroup defaultGroup;
    if (auto* group = ComponentLookup::findAbove<ParameterGroup>(component))
        return *group;
    return defaultGroup;
}
