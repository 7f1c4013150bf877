#pragma once

#include <JuceHeader.h>

// One icon of the icon sheet, drawn as large as the component allows, keeping its proportions.
class SVGComp : public juce::Component
{
public:
    explicit SVGComp(const juce::String& iconId);

    const juce::String& getIconId() const { return iconId; }
    void paint(juce::Graphics& g) override;

private:
    juce::String iconId;

    JUCE_DECLARE_NON_COPYABLE(SVGComp)
};
