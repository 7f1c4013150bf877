#pragma once

#include <JuceHeader.h>

class Product;

// The view of a plain product's own parameters. For now an empty panel that knows its product; the column
// of toolbar sliders joins it with the parameter controls.
class ParameterSourceGUI : public juce::Component
{
public:
    explicit ParameterSourceGUI(Product* product);
    ~ParameterSourceGUI() override = default;

    Product* getProduct() const { return product.get(); }

private:
    juce::WeakReference<Product> product;
};
