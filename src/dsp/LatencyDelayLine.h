#pragma once

#include <JuceHeader.h>

// Delays the first two channels of a float buffer by a fixed number of samples, in place: the
// processor frame uses it to hold its bypassed input back by the processing latency.
// Not locked: the owner calls setLength and process under its processing lock.
class LatencyDelayLine
{
public:
    LatencyDelayLine() = default;

    // Sets the delay (negative counts as 0). Allocates: call it outside the audio thread.
    // The ring restarts silent, so the first numSamples samples after it are 0.0.
    void setLength(int numSamples);
    int getLength() const noexcept { return length; }

    // Channels 0 and 1 leave delayed by the length; a one-channel buffer is delayed by the length
    // as well. Further channels are untouched.
    void process(juce::AudioSampleBuffer& buffer) noexcept;

private:
    int writeIndex = 0;
    int readIndex = 0;
    juce::AudioSampleBuffer ring { 2, 0 };
    int length = 0;
};
