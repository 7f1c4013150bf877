#pragma once

#include "HalfBandState.h"
#include "MultiOverSampler.h"
#include "PolyphaseFir.h"
#include "StereoFrameBuffer.h"

// The up- and downsampling filters of one channel pair, following one oversampler: a cascade of 2x
// half-band IIR stages (no reported latency) or one linear-phase FIR for the whole factor (48 samples
// at the device rate). The filters are rebuilt, and all states cleared, whenever the followed
// oversampler announces its rate; between announcements they run on from block to block.
class MultiOverSampler::Renderer : public MultiOverSampler::Listener
{
public:
    explicit Renderer(MultiOverSampler* overSampler);
    ~Renderer() override;

    // Follows os, or its master when os is synchronised with one. Filters are rebuilt on the next
    // announcement.
    void setOverSampler(MultiOverSampler* os);
    MultiOverSampler* getOverSampler() const { return followed.get(); }

    // Makes room for device blocks of up to maximumBlockSize frames, now and after every later rebuild,
    // so that processing such blocks allocates nothing. Message thread.
    void prepare(int maximumBlockSize);

    void overSamplingChanged(double overSampledRate) override;

    // out receives in.size() * getFactor() frames; in's content is lost.
    void upsample(StereoFrameBuffer& in, StereoFrameBuffer& out);
    // out receives in.size() / getFactor() frames (for the linear-phase path out's count, set by the
    // caller, says how many); in's content is lost.
    void downsample(StereoFrameBuffer& in, StereoFrameBuffer& out);

    // The factor the filters realise, the stage count and the filter type of the last announcement.
    int getFactor() const noexcept { return numStages == 0 ? 1 : realisedFactor; }
    int getNumStages() const noexcept { return numStages; }
    int getFilterType() const noexcept { return filterType; }
    const PolyphaseFir& getFir() const noexcept { return fir; }

private:
    void rebuild(const MultiOverSampler& os);
    void designFir(int numTaps, int factor, double deviceRate);
    void reserveBuffers();

    PolyphaseFir fir;
    juce::OwnedArray<HalfBandState> upStates;
    juce::OwnedArray<HalfBandState> downStates;
    StereoFrameBuffer scratch;
    juce::WeakReference<MultiOverSampler> followed;

    // A copy of what the filters were built for, so that the audio thread never sees the followed
    // oversampler's settings ahead of its filters.
    int numStages = 0;
    int filterType = MultiOverSampler::linearPhase;
    int realisedFactor = 1;
    int maxBlockSize = 0;

    JUCE_DECLARE_NON_COPYABLE(Renderer)
};
