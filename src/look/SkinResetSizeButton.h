#pragma once

#include <JuceHeader.h>

#include "Skin.h"

// The settings row "reset ui size": its button fits the skin to the screen again.
class Skin::ResetSizeButton : public juce::ButtonPropertyComponent
{
public:
    explicit ResetSizeButton(Skin* owner);

    void buttonClicked() override;
    juce::String getButtonText() const override { return "reset"; }

private:
    juce::WeakReference<Skin> skin;
};
