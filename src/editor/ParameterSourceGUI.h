#pragma once

#include <JuceHeader.h>

#include "ToolbarSlider.h"

class Product;

// The view of a plain product's own parameters: a column of toolbar sliders, the product's last parameter
// at the top and its first at the bottom. The multi-effect product has an editor of its own, so this
// column is never shown in this program.
class ParameterSourceGUI : public juce::Component, public juce::ChangeListener
{
public:
    explicit ParameterSourceGUI(Product* product);
    ~ParameterSourceGUI() override;

    void resized() override;
    // Builds the sliders again, one per parameter of the product.
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    Product* getProduct() const { return product.get(); }
    int getNumSliders() const { return sliders.size(); }
    ToolbarSlider* getSlider(int index) const { return sliders[index]; }

private:
    juce::OwnedArray<ToolbarSlider> sliders;
    juce::WeakReference<Product> product;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterSourceGUI)
};
