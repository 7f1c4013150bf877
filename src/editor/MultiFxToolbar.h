#pragma once

#include <JuceHeader.h>

#include "FrameToolbar.h"

class MultiFxProduct;

// The toolbar of the multi-effect product: the frame's toolbar for the product's frame. The element's sliders
// join it with the editor.
class MultiFxToolbar : public FrameToolbar
{
public:
    explicit MultiFxToolbar(MultiFxProduct* product);
    ~MultiFxToolbar() override = default;

    MultiFxProduct* getProduct() const { return product.get(); }

private:
    juce::WeakReference<MultiFxProduct> product;
};
