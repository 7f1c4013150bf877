/*
 * Fits the skin to the screen on a click, or does nothing once the skin is gone.
 */
#include "SkinResetSizeButton.h"

Skin::ResetSizeButton::ResetSizeButton(Skin* owner) : juce::ButtonPropertyComponent("reset ui size", false), skin(owner)
{
    refresh();
}

void Skin::ResetSizeButton::buttonClicked()
{
    if (auto* s = skin.get())
        s->fitToScreen();
}
