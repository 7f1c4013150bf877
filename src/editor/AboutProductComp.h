#pragma once

#include <JuceHeader.h>

class Product;

// The about text: the product's name, version, build and information text, its size fitted so that it
// fills between half and 110% of the height of its box (80% of the component each way).
class AboutProductComp : public juce::Component, public juce::ChangeListener
{
public:
    explicit AboutProductComp(Product& product);

    // The text at a scale (1 for a component 350 pixels wide).
    juce::AttributedString createAboutText(float scale) const;
    // The fitted layout, starting from pass depth and the scale.
    juce::TextLayout layoutAboutText(int depth, float scale) const;
    juce::Rectangle<float> getTextBox() const;
    float getStartScale() const { return (float) getWidth() * 0.0028571428f; }

    static constexpr int maximumPasses = 50;

    void paint(juce::Graphics& g) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override { repaint(); }

private:
    Product* product;

    JUCE_DECLARE_NON_COPYABLE(AboutProductComp)
};
