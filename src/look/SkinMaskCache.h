#pragma once

#include <JuceHeader.h>

#include <optional>

#include "SkinMemoryBudget.h"

class SkinComp;

// What a comp view keeps between paints: the comp's mask rendered at the view's size, renewed when the comp's
// type changes or the view is resized, and the comp's graphic area at the current scale. Given the part of
// the view that can be seen, the mask covers only that part (a view may reach far beyond its panel), and its
// pixels are held under the skin's memory budget.
class SkinMaskCache
{
public:
    // On an update from the comp: a new mask at the view's size when the comp's type is not the one the mask
    // was made for (so always the first time), or when the visible part is not the one the mask covers.
    void updateFromComp(SkinComp& comp, juce::Rectangle<int> viewBounds,
                        std::optional<juce::Rectangle<int>> visiblePart = std::nullopt);
    // On a resize: a new mask when both sides are above 0; a view of size 0 keeps its mask.
    void resized(SkinComp& comp, juce::Rectangle<int> viewBounds,
                 std::optional<juce::Rectangle<int>> visiblePart = std::nullopt);
    // Restricts drawing to the mask's opaque area (nothing outside the part it covers); false (and nothing
    // to draw) without a mask.
    bool clipToMask(juce::Graphics& g) const;

    const juce::Image& getMask() const { return mask; }
    int getMaskType() const { return maskType; }
    // The part of the view the mask covers, in the view's coordinates.
    juce::Rectangle<int> getMaskArea() const { return maskArea; }

    // The comp's graphic area at the scale, in whole pixels covering it.
    static juce::Rectangle<int> getFrameArea(SkinComp& comp, double scale);

private:
    void renew(SkinComp& comp, juce::Rectangle<int> viewBounds, std::optional<juce::Rectangle<int>> visiblePart);
    static bool isOpaqueEverywhere(const juce::Image& image);

    juce::Image mask;
    juce::Rectangle<int> maskArea;
    SkinMemoryBudget::Grant grant;
    int maskType = -1;
    bool whole = false;
};
