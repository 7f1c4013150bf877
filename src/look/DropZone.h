#pragma once

#include <JuceHeader.h>

// A named area of a drop target's component, highlighted while a drag that the target accepts hovers it.
class DropZone
{
public:
    DropZone(const juce::String& name, juce::Rectangle<int> area);

    // In the coordinates of the target's component.
    juce::Rectangle<int> area;
    juce::String name;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(DropZone)
};
