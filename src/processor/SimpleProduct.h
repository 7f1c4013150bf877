#pragma once

#include <JuceHeader.h>

#include "PresetList.h"
#include "Product.h"
#include "ZOLTFrame.h"

// A product that keeps its presets in a preset list of the given preset class.
template <class PresetClass>
class SimpleProduct : public Product
{
public:
    SimpleProduct(ZOLTFrame* frame, const juce::String& name) : Product(frame, name) {}
    ~SimpleProduct() override = default;

    PresetListBase* getPresetList() override { return &presetList; }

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

protected:
    // Typed and foldered after the product's name.
    PresetList<PresetClass> presetList { this };
};
