#pragma once

#include <JuceHeader.h>

// Supplies the product's interface state ("uistate"), kept across editors, to the views below it.
class UIStateSource
{
public:
    virtual ~UIStateSource() = default;
    virtual juce::XmlElement* getUIState() = 0;
};
