#pragma once

#include "MultiFXChainElement.h"

#include <vector>

// Drives an element the way the product does, block by block, on whole signals.
namespace elementtest
{
using Signal = std::vector<std::vector<float>>;

// A gain element: multiplies every frame it processes and records the first frame it saw.
class GainElement : public MultiFXChainElement
{
public:
    GainElement() : MultiFXChainElement(1) {}
    ~GainElement() override = default;

    XMLABLE_CLASS_WORD(GainElement)

    void processOversampled(StereoFrameBuffer& block, StereoFrame*) override
    {
        lastFrames = block.size();
        if (block.size() > 0)
            firstFrame = block[0];
        for (int k = 0; k < block.size(); ++k)
            block[k] = forcedOutput ? StereoFrame(-0.0) : block[k] * gain;
    }

    double gain = 1.0;
    bool forcedOutput = false;
    int lastFrames = -1;
    StereoFrame firstFrame;
};

// Runs the signal through the element in blocks of the given sizes (repeated), as the product does.
inline Signal run(MultiFXChainElement& element, const Signal& input, const std::vector<int>& blockSizes)
{
    Signal output = input;
    const int numChannels = (int) input.size();
    const int length = (int) input[0].size();
    juce::AudioSampleBuffer buffer(numChannels, length);
    size_t next = 0;
    for (int start = 0; start < length;)
    {
        const int n = std::min(blockSizes[next++ % blockSizes.size()], length - start);
        buffer.setSize(numChannels, n, false, false, true);
        for (int c = 0; c < numChannels; ++c)
            buffer.copyFrom(c, 0, input[(size_t) c].data() + start, n);
        element.processBlockLocked(buffer);
        for (int c = 0; c < numChannels; ++c)
            std::copy(buffer.getReadPointer(c), buffer.getReadPointer(c) + n, output[(size_t) c].begin() + start);
        start += n;
    }
    return output;
}

inline void setOverSampling(MultiOverSampler& os, int ratioStages, int filterType)
{
    os.getTypeParameter().setValue(nullptr, {}, true, (double) filterType);
    os.getRatioParameter().setValue(nullptr, {}, true, (double) ratioStages);
}
} // namespace elementtest
