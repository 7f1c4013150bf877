#pragma once

#include <JuceHeader.h>

#include <map>

#include "SkinMemoryBudget.h"

class SkinComp;

// Frames of a comp's strip already scaled to the size a view draws them at, made the first time a frame is
// shown and kept while the strip and that size stay the same. A view that repaints often (a meter) then
// copies a frame instead of resampling it every time. Each frame is scaled on its own, exactly as it would
// be drawn, so the pixels are the same. The pictures kept are bounded, per view and by the skin's memory
// budget: past either a frame is drawn scaled as before.
class SkinScaledFrames
{
public:
    static constexpr juce::int64 budgetBytes = 4 * 1024 * 1024;

    // Frame `frame` of the strip at the frame area's size; null when it needs no scaling (the sizes match),
    // when the strip is empty or when the budget is spent.
    const juce::Image* get(SkinComp& comp, const juce::Image& strip, int frame, juce::Rectangle<int> frameArea);
    void clear();

    juce::int64 getBytes() const { return bytes; }
    int getNumFrames() const { return (int) frames.size(); }

private:
    std::map<int, juce::Image> frames;
    const juce::ImagePixelData* source = nullptr;
    juce::Rectangle<int> size;
    juce::int64 bytes = 0;
    SkinMemoryBudget::Grant grant;
};
