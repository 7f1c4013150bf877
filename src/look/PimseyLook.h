#pragma once

#include <JuceHeader.h>

// The program's look-and-feel. For now only the metrics that sizes derive from.
class PimseyLook : public juce::LookAndFeel_V4
{
public:
    static constexpr int rowSize = 24;
    static constexpr int columnUnit = 30;
};
