#pragma once

#include <JuceHeader.h>

// A short notice in the window's title bar that tells the user the audio device has gone and is being waited
// for. It sizes itself to its text.
class AudioStatusNotice : public juce::Component
{
public:
    static constexpr const char* lostText = "audio device lost: reconnecting when it is back";

    AudioStatusNotice();

    // The width the text needs at the given height.
    int getWidthForHeight(int height) const;
    juce::Font getFontForHeight(int height) const;

    void paint(juce::Graphics& g) override;
};
