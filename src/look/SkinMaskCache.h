#pragma once

#include <JuceHeader.h>

class SkinComp;

// What a comp view keeps between paints: the comp's mask rendered at the view's size, renewed when the comp's
// type changes or the view is resized, and the comp's graphic area at the current scale.
class SkinMaskCache
{
public:
    // On an update from the comp: a new mask at the view's size when the comp's type is not the one the mask
    // was made for (so always the first time).
    void updateFromComp(SkinComp& comp, juce::Rectangle<int> viewBounds);
    // On a resize: a new mask when both sides are above 0; a view of size 0 keeps its mask.
    void resized(SkinComp& comp, juce::Rectangle<int> viewBounds);
    // Restricts drawing to the mask's opaque area; false (and nothing to draw) without a mask.
    bool clipToMask(juce::Graphics& g) const;

    const juce::Image& getMask() const { return mask; }
    int getMaskType() const { return maskType; }

    // The comp's graphic area at the scale, in whole pixels covering it.
    static juce::Rectangle<int> getFrameArea(SkinComp& comp, double scale);

private:
    void renew(SkinComp& comp, juce::Rectangle<int> viewBounds);

    juce::Image mask;
    int maskType = -1;
};
