#include "ZOLTFrameGUI.h"

#include "ZOLTFrame.h"

ZOLTFrameGUI::ZOLTFrameGUI(ZOLTFrame& frame) : juce::GenericAudioProcessorEditor(frame) {}
