#pragma once

#include <JuceHeader.h>

// A transparent layer that paints a raised bevel over whatever lies under it, letting every click through.
class BevelOverlayComp : public juce::Component
{
public:
    BevelOverlayComp();
    ~BevelOverlayComp() override = default;

    void paintOverChildren(juce::Graphics& g) override;
};
