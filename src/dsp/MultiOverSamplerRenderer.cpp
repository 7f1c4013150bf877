/*
 * Converts one channel pair between the device rate and the oversampled rate. The followed
 * oversampler's announcement arrives in overSamplingChanged, which ignores the rate passed and
 * rebuilds from the oversampler's getters; upsample and downsample then work only from the copied
 * settings. No lock is taken here, so the callers must keep a rebuild and block processing from
 * overlapping.
 */
#include "MultiOverSamplerRenderer.h"

#include <cmath>
#include <vector>

MultiOverSampler::Renderer::Renderer(MultiOverSampler* overSampler)
{
    setOverSampler(overSampler);
}

MultiOverSampler::Renderer::~Renderer()
{
    if (auto* os = followed.get())
        os->removeListener(this);
}

void MultiOverSampler::Renderer::setOverSampler(MultiOverSampler* os)
{
    MultiOverSampler* target = os;
    if (os != nullptr && os->getMaster() != nullptr && os->getSyncParameter().getValue() != 0.0)
        target = os->getMaster();
    // An unchanged target keeps its registration, filters and states.
    if (target == followed.get())
        return;
    if (auto* old = followed.get())
        old->removeListener(this);
    followed = target;
    if (target != nullptr)
        target->addListener(this);
}

void MultiOverSampler::Renderer::prepare(int maximumBlockSize)
{
    // Only grows, and is remembered so that a rebuild with a larger factor can size the buffers
    // again.
    maxBlockSize = std::max(maximumBlockSize, maxBlockSize);
    reserveBuffers();
}

void MultiOverSampler::Renderer::overSamplingChanged(double)
{
    if (auto* os = followed.get())
        rebuild(*os);
}

void MultiOverSampler::Renderer::rebuild(const MultiOverSampler& os)
{
    const int stages = os.getNumStages();
    numStages = stages;
    filterType = os.getDerivedFilterType();
    if (stages == 0)
        return; // old states stay until the next rebuild

    const int g = os.getFactor();
    realisedFactor = filterType == MultiOverSampler::polyphase ? 1 << stages : g;

    while (upStates.size() < stages)
        upStates.add(new HalfBandState());
    while (downStates.size() < stages)
        downStates.add(new HalfBandState());
    // The lists never shrink; the cascade uses the first numStages entries.
    for (auto* s : upStates)
        s->clear();
    for (auto* s : downStates)
        s->clear();

    // The length sets the latency: for length 48 and g = 4 there are 193 taps, a delay of 96
    // oversampled frames per pass, so up and down together take 192 frames, or 48 device samples.
    designFir(os.getLatencyLength() * g + 1, g, os.getSampleRate());
    reserveBuffers();
}

void MultiOverSampler::Renderer::designFir(int numTaps, int g, double deviceRate)
{
    // bandwidth is twice the cutoff: a device rate of 32000 Hz gives 31360, a cutoff of 15680 Hz.
    double bandwidth, designRate;
    if (deviceRate > 0.0 && std::isfinite(deviceRate))
    {
        // Cutoff 21.5 kHz, lowered for device rates below 43.9 kHz so that they keep their alias rejection.
        bandwidth = std::min(43000.0, 0.98 * deviceRate);
        designRate = g * deviceRate;
    }
    else if (fir.getFactor() == g && fir.getNumTaps() == numTaps)
    {
        fir.clearHistories(); // no usable rate yet: the previous coefficients stay
        return;
    }
    else
    {
        bandwidth = 0.98; // the normalised cutoff of the lowest rates
        // Treats the device rate as 1, matching the normalised bandwidth.
        designRate = g;
    }

    std::vector<double> taps((size_t) numTaps);
    designKaiserLowpass(taps.data(), numTaps, bandwidth, designRate, 10.0);
    fir.setKernel(numTaps, g, taps.data(), 1.0);
}

void MultiOverSampler::Renderer::reserveBuffers()
{
    if (maxBlockSize <= 0 || numStages == 0)
        return;
    scratch.reserve(maxBlockSize * realisedFactor);
    fir.reserve(maxBlockSize);
}

void MultiOverSampler::Renderer::upsample(StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    if (numStages == 0)
    {
        // Exchanges the buffers instead of copying, so in ends up with out's old content.
        in.swapWith(out);
        return;
    }
    if (filterType == MultiOverSampler::linearPhase)
    {
        out.setSize(in.size() * realisedFactor);
        fir.interpolate(in.getData(), in.size(), out.getData());
        return;
    }
    // The stages alternate between out and scratch so that the last one lands in out and in never has
    // to grow.
    StereoFrameBuffer* source = &in;
    for (int s = 1; s <= numStages; ++s)
    {
        // Three stages write out, scratch, out; two write scratch, out. Source and target are thus
        // never the same buffer.
        StereoFrameBuffer* target = ((numStages - s) % 2 == 0) ? &out : &scratch;
        target->setSize(source->size() * 2);
        halfBandUpsample(source->getData(), source->size(), target->getData(), *upStates.getUnchecked(s - 1));
        source = target;
    }
}

void MultiOverSampler::Renderer::downsample(StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    if (numStages == 0)
    {
        in.swapWith(out);
        return;
    }
    if (filterType == MultiOverSampler::linearPhase)
    {
        // The frame count comes from out.size(), so the caller must size out first.
        fir.decimate(in.getData(), in.size(), out.getData(), out.size());
        return;
    }
    StereoFrameBuffer* source = &in;
    for (int s = 0; s < numStages; ++s)
    {
        // Three stages write scratch, in, out. Reusing in needs no growth, because by then each
        // result is at most a quarter of its original length.
        StereoFrameBuffer* target = s == numStages - 1 ? &out : (s % 2 == 0 ? &scratch : &in);
        target->setSize(source->size() / 2);
        halfBandDownsample(source->getData(), target->getData(), target->size(), *downStates.getUnchecked(s));
        source = target;
    }
}
