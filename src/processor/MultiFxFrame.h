#pragma once

#include <JuceHeader.h>

#include "LatencyDelayLine.h"
#include "MultiFxProduct.h"
#include "ZOLTFrame.h"

// The frame of the multi-effect product: block processing with bypass, and latency compensation while bypassed
// (the input is held back by the element's latency, so switching the bypass keeps the timing).
class MultiFxFrame : public ZOLTFrame
{
public:
    MultiFxFrame();
    ~MultiFxFrame() override;

    void setMultiFxProduct(MultiFxProduct* p) { multiFxProduct = p; }
    MultiFxProduct* getMultiFxProduct() const { return multiFxProduct.get(); }

    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer& midi) override;
    void setNonRealtime(bool isNonRealtime) noexcept override;

    // Reports the latency to the host and gives the delay line the same length; nothing when unchanged.
    void setLatency(int samples);
    int getLatency() const { return latencySamples; }

    void updateDescriptions() override;

    OnOffParameter compensate { "compensate", true };

private:
    juce::WeakReference<MultiFxProduct> multiFxProduct;
    LatencyDelayLine delayLine;
    juce::AudioSampleBuffer bypassBuffer;
    int latencySamples = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MultiFxFrame)
};
