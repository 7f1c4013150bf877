#pragma once

#include <JuceHeader.h>

// A rectangle in background pixels that tells its listeners when it changes; skin views take their bounds
// from it, times the skin's scale.
class BoundsDriver : public juce::ChangeBroadcaster
{
public:
    // Sides read from a skin file stay within this, so that no arithmetic on them can overflow.
    static constexpr int maximumCoordinate = 16384;

    BoundsDriver() = default;
    ~BoundsDriver() override { masterReference.clear(); }

    // Each setter stores the rectangle and sends an asynchronous change message.
    void setBounds(int x, int y, int width, int height);
    void setBounds(juce::Rectangle<int> newBounds);
    void setBounds(const BoundsDriver& other) { setBounds(other.getBounds()); }

    juce::Rectangle<int> getBounds() const { return bounds; }

    // The rectangle times a scale: left and top floored, right and bottom ceiled, so that neighbouring
    // areas never leave a gap between them.
    static juce::Rectangle<int> scaleOutwards(juce::Rectangle<int> area, double scale);
    // A rectangle as the skin file writes it (juce::Rectangle<int>::fromString), every field clamped to
    // 0 ... maximumCoordinate.
    static juce::Rectangle<int> readClamped(const juce::String& text);

private:
    juce::Rectangle<int> bounds;

    JUCE_DECLARE_WEAK_REFERENCEABLE(BoundsDriver)
};
