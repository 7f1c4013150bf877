#pragma once

#include <JuceHeader.h>

class ZOLTFrame;

// The frame's editor. Until the skinned editor exists it shows the host parameters generically.
class ZOLTFrameGUI : public juce::GenericAudioProcessorEditor
{
public:
    explicit ZOLTFrameGUI(ZOLTFrame& frame);
    ~ZOLTFrameGUI() override;
};
