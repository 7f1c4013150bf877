#pragma once

#include <JuceHeader.h>

#include "IconSource.h"
#include "IdObject.h"
#include "SimpleNamableObject.h"

// Base of everything that takes part in modulation. So far it carries only what every parameter needs.
class ModulationNode : public virtual IconSource,
                       public virtual SimpleNamableObject,
                       public virtual IdObject,
                       public virtual juce::ChangeBroadcaster
{
public:
    ~ModulationNode() override = default;

    // A bipolar value bar is drawn from a centre instead of from the start of the range.
    bool isBipolar() const { return bipolar; }

protected:
    bool bipolar = false;
};
