/*
 * Draws the look's bevel after any children have painted, buffered as an image so that repaints
 * underneath need not redraw it.
 */
#include "BevelOverlayComp.h"

#include "PimseyLook.h"

BevelOverlayComp::BevelOverlayComp()
{
    setInterceptsMouseClicks(false, false);
    setBufferedToImage(true);
}

void BevelOverlayComp::paintOverChildren(juce::Graphics& g)
{
    PimseyLook::getInstance()->drawBevel(g, juce::Colours::transparentWhite, 0.0f, 0.0f, (float) getWidth(),
                                         (float) getHeight(), 10.0f, -1.0f);
}
