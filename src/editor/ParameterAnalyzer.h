#pragma once

#include <JuceHeader.h>

#include "ParameterSlider.h"

// The help row of a parameter, shown in the editor's help bar. So far it only knows the slider whose text
// editor a double click opens; its description and controls join it with the parameter controls.
class ParameterAnalyzer : public juce::Component
{
public:
    explicit ParameterAnalyzer(ParameterSlider* sliderToEdit) : slider(sliderToEdit) {}
    ~ParameterAnalyzer() override = default;

    ParameterSlider* getSlider() const { return slider.getComponent(); }

private:
    juce::Component::SafePointer<ParameterSlider> slider;
};
