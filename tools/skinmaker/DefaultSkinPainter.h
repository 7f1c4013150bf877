#pragma once

#include <JuceHeader.h>

#include "DefaultSkinLayout.h"

class DefaultSkinFonts;

// Draws the default skin's pictures from its layout: the background with every printed text, scale and well,
// and one strip per control whose frames are the control over its own patch of the background, so a frame's
// edge always meets the panel around it.
class DefaultSkinPainter
{
public:
    DefaultSkinPainter(const DefaultSkinLayout& layout, const DefaultSkinFonts& fonts);

    juce::Image paintBackground() const;
    // All frames of the control, stacked from the top, each the control's size.
    juce::Image paintStrip(const DefaultSkinControl& control, const juce::Image& background) const;
    // One frame, drawn with the control's top left corner at the origin.
    void paintFrame(juce::Graphics& g, const DefaultSkinControl& control, int frame) const;

private:
    void paintPanel(juce::Graphics& g) const;
    void paintSection(juce::Graphics& g, const DefaultSkinSection& section, const DefaultSkinLabel& title) const;
    void paintControlSurround(juce::Graphics& g, const DefaultSkinControl& control) const;
    void paintMeterTicks(juce::Graphics& g, const DefaultSkinControl& left, const DefaultSkinControl& right) const;
    void paintLabel(juce::Graphics& g, const DefaultSkinLabel& label, juce::Colour colour) const;
    void paintKnob(juce::Graphics& g, const DefaultSkinControl& control, double value) const;
    void paintSelector(juce::Graphics& g, const DefaultSkinControl& control, double value) const;
    void paintToggle(juce::Graphics& g, const DefaultSkinControl& control, bool on) const;
    void paintMeter(juce::Graphics& g, const DefaultSkinControl& control, int lit) const;

    const DefaultSkinLayout& layout;
    const DefaultSkinFonts& fonts;
    std::vector<DefaultSkinLabel> labels;
};
