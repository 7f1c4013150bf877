#pragma once

#include <JuceHeader.h>

class Product;

// The product's logo picture on the about screen, at its own size; empty for a product without one.
class Logo : public juce::Component
{
public:
    explicit Logo(Product& product);

    void paint(juce::Graphics& g) override;

private:
    Product* product;
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE(Logo)
};
