#pragma once

#include <JuceHeader.h>

// A transparent layer over other components that lets every click through. For now it paints nothing; the
// raised bevel joins it with the look's drawing operations.
class BevelOverlayComp : public juce::Component
{
public:
    BevelOverlayComp();
    ~BevelOverlayComp() override = default;
};
