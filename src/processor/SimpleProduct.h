#pragma once

#include <JuceHeader.h>

#include "Product.h"
#include "ZOLTFrame.h"

// A product that keeps its presets in a preset list of the given preset class.
template <class PresetClass>
class SimpleProduct : public Product
{
public:
    SimpleProduct(ZOLTFrame* frame, const juce::String& name) : Product(frame, name) {}
    ~SimpleProduct() override = default;

    // None yet: with a list, restoring a state and saving it again changes its "presetName" (the list takes the
    // current preset's name from the element's own "name"), so the list joins once that round trip holds.
    PresetListBase* getPresetList() override { return nullptr; }

    // A preset of this product's type and version; the host list goes into it only when there is no preset
    // list to carry the state.
    std::unique_ptr<Preset> createPreset(PresetListBase*, int) override
    {
        auto preset = std::make_unique<PresetClass>(getName(), (double) getVersion());
        if (getPresetList() == nullptr)
            if (auto* f = getFrame())
                f->getPluginParameters().saveToParent(*preset, presetMode);
        return preset;
    }
};
