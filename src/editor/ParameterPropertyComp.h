#pragma once

#include <JuceHeader.h>

#include "ParameterSlider.h"

class Parameter;

// A row of a property panel for one parameter: its title at the left, a slider showing its value at the
// right. Hover help and documentation find the row, not the slider, by the parameter's help key; the mouse
// over its title shows the parameter's help row, as over its slider.
class ParameterPropertyComp : public juce::PropertyComponent, public HelpCompSource
{
public:
    explicit ParameterPropertyComp(Parameter* parameter);

    std::unique_ptr<juce::Component> createHelpComponent() override;
    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;

    // Nothing: the slider follows its parameter by itself.
    void refresh() override {}

    Parameter* getParameter() const { return slider.getParameter(); }
    ParameterSlider& getSlider() { return slider; }

private:
    ParameterSlider slider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterPropertyComp)
};
