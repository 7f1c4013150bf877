#pragma once

#include <JuceHeader.h>

class Parameter;
class ParameterSlider;

// The content of the hover pop-up that a slider opens while it is pressed, wheeled or double-clicked.
// Not built yet: showing it does nothing, so the slider's own gestures are all there is.
class ParameterPopup : public juce::Component
{
public:
    // For the parameter under the target slider; with edit, its value editor open.
    static void showFor(Parameter* parameter, ParameterSlider* target, bool edit);
};
