#pragma once

#include <JuceHeader.h>

#include "FrameToolbar.h"

class MultiFxProduct;
class ParameterSlider;

// The toolbar of the multi-effect product: the frame's toolbar with the element's dry and wet sliders and its
// toolbar sliders. One row reads: power, settings, dry, wet, the element's sliders, the preset bar (taking
// the rest), undo and redo, help, about; two rows centre the same buttons on the first row and put the
// preset bar under them at full width.
class MultiFxToolbar : public FrameToolbar
{
public:
    explicit MultiFxToolbar(MultiFxProduct* product);
    ~MultiFxToolbar() override;

    void resized() override;
    int getNumCells() override;

    MultiFxProduct* getProduct() const { return product.get(); }
    ParameterSlider* getDrySlider() const { return drySlider.get(); }
    ParameterSlider* getWetSlider() const { return wetSlider.get(); }
    int getNumElementSliders() const { return elementSliders.size(); }
    ToolbarSlider* getElementSlider(int index) const { return elementSliders[index]; }

private:
    std::unique_ptr<ParameterSlider> drySlider, wetSlider;
    juce::OwnedArray<ToolbarSlider> elementSliders;
    std::unique_ptr<juce::Component> elementToolbarComponent;
    juce::WeakReference<MultiFxProduct> product;

    JUCE_DECLARE_NON_COPYABLE(MultiFxToolbar)
};
