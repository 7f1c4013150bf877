#include "LatencyDelayLine.h"

#include <utility>

void LatencyDelayLine::setLength(int numSamples)
{
    length = std::max(numSamples, 0);
    ring.setSize(2, length);
    ring.clear();
    writeIndex = 0;
    readIndex = 0;
}

void LatencyDelayLine::process(juce::AudioSampleBuffer& buffer) noexcept
{
    const int numChannels = buffer.getNumChannels();
    if (length == 0 || numChannels == 0)
        return;

    // Lane 0 is channel 0, lane 1 channel 1. A one-channel buffer runs through lane 0 only: running
    // it through both lanes in turn would delay it twice.
    const int numLanes = numChannels >= 2 ? 2 : 1;
    const int numSamples = buffer.getNumSamples();
    for (int lane = 0; lane < numLanes; ++lane)
    {
        float* io = buffer.getWritePointer(lane);
        float* store = ring.getWritePointer(lane);
        int pos = readIndex;
        for (int k = 0; k < numSamples; ++k)
        {
            std::swap(io[k], store[pos]);
            if (++pos == length)
                pos = 0;
        }
    }
    readIndex = (int) (((long long) readIndex + numSamples) % length);
    writeIndex = readIndex;
}
