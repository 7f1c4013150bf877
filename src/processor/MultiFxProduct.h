#pragma once

#include <JuceHeader.h>

#include "Brevalto.h"
#include "Product.h"

class MultiFxFrame;

// The product of the multi-effect frame. Until its element exists it passes audio through with latency 0.
class MultiFxProduct : public Product
{
public:
    MultiFxProduct(MultiFxFrame* frame, Brevalto::Factory* factory);
    ~MultiFxProduct() override;

    juce::String getName() override;
    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock(juce::AudioSampleBuffer&, juce::MidiBuffer&) override {}
    // The element's channel counts, from the frame's prepare.
    void setElementChannels(int numInputs, int numOutputs);
    void setElementNonRealtime(bool) {}

private:
    MultiFxFrame* frame;
    std::unique_ptr<Brevalto::Factory> factory;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MultiFxProduct)
};
