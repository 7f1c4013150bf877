#include "ZOLTFrame.h"

#include "ZOLTFrameGUI.h"

// ZOLTFrame's view hooks, kept beside the views they make so that the processor needs no interface header.

juce::AudioProcessorEditor* ZOLTFrame::createEditor()
{
    return new ZOLTFrameGUI(*this);
}
