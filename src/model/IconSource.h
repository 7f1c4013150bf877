#pragma once

#include <JuceHeader.h>

// Anything that is shown by an icon of the icon sheet.
class IconSource
{
public:
    virtual ~IconSource() = default;
    virtual juce::String getIconName() = 0;
};
