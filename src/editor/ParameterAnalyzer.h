#pragma once

#include <JuceHeader.h>

#include <memory>

#include "IconButton.h"

class Parameter;
class ParameterSlider;

// The help row that the help bar shows while the mouse is over a slider: the parameter's icon, its title and
// description from the help database, and a small value slider at the right. Empty, and laid out not at all,
// while the parameter is gone.
class ParameterAnalyzer : public juce::Component
{
public:
    explicit ParameterAnalyzer(Parameter* parameter);
    ~ParameterAnalyzer() override;

    void setParameter(Parameter* parameter);
    Parameter* getParameter() const { return parameter.get(); }
    // The row's slider (null while there is none); the help-editor command opens its text editor.
    ParameterSlider* getSlider() const { return slider.get(); }

    // One row up to two row sizes high: icon, 90-pixel title, description, 90-pixel slider. Higher: the
    // title on the first row and the description below it. The description shows whole when it fits the
    // width it was given, else as "...".
    void resized() override;

    IconButton& getIconButton() { return iconButton; }
    juce::Label& getTitleLabel() { return titleLabel; }
    juce::Label& getDescriptionLabel() { return descriptionLabel; }
    // The description before it is fitted.
    const juce::String& getDescription() const { return description; }

private:
    void fitDescription();

    IconButton iconButton { "star", {} };
    juce::Label titleLabel;
    juce::Label descriptionLabel;
    juce::WeakReference<Parameter> parameter;
    std::unique_ptr<ParameterSlider> slider;
    juce::String description;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterAnalyzer)
};
