#pragma once

#include <JuceHeader.h>

// The object that does the audio work for a frame. The frame owns it.
class Product
{
public:
    virtual ~Product() = default;

    virtual juce::String getName() = 0;
    virtual void prepareToPlay(double sampleRate, int maximumBlockSize) = 0;
    virtual void releaseResources() = 0;
    virtual void processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer& midi) = 0;
};
