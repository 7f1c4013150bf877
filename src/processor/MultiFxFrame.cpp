#include "MultiFxFrame.h"

#include "Translate.h"

MultiFxFrame::MultiFxFrame()
{
    compensate.setLabel("compensate latency on bypass");
    updateDescriptions();
}

MultiFxFrame::~MultiFxFrame()
{
    masterReference.clear();
    // The product goes before the frame's own members, since it may still call back into them.
    deleteProduct();
}

void MultiFxFrame::updateDescriptions()
{
    ZOLTFrame::updateDescriptions();
    compensate.setDescription(Translate::getInstance()->getText("shared", "compensateLatencyBypass"));
}

void MultiFxFrame::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    // The processing lock comes before the oversamplers' locks, as for every edit: preparing takes theirs and
    // reports the latency under this one.
    const juce::ScopedLock sl(lock);
    // Sized here so that the bypass copy never allocates on the audio thread.
    bypassBuffer.setSize(juce::jmax(1, getTotalNumInputChannels(), getTotalNumOutputChannels()),
                         juce::jmax(1, maximumBlockSize));
    ZOLTFrame::prepareToPlay(sampleRate, maximumBlockSize);
    if (auto* p = multiFxProduct.get())
        if (auto* element = p->getElement())
            element->setChannels(getTotalNumInputChannels(), getTotalNumOutputChannels());
}

void MultiFxFrame::processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer& midi)
{
    const bool bypassed = isBypassed();
    bool copied = false;

    if (compensate.isOn())
    {
        const juce::ScopedLock sl(lock);
        bypassBuffer.makeCopyOf(buffer, true);
        delayLine.process(bypassBuffer);
        copied = true;
    }

    if (bypassed && ! copied)
        return;

    {
        const juce::ScopedLock sl(lock);
        const juce::ScopedNoDenormals noDenormals;
        if (auto* p = getProduct())
            p->processBlock(buffer, midi);
    }

    // Only a copy made in this block may replace the output: one taken before a switch would be stale.
    if (bypassed && copied && compensate.isOn())
    {
        const juce::ScopedLock sl(lock);
        if (bypassBuffer.hasBeenCleared())
            buffer.clear();
        else
            for (int ch = 0; ch < juce::jmin(buffer.getNumChannels(), bypassBuffer.getNumChannels()); ++ch)
                buffer.copyFrom(ch, 0, bypassBuffer, ch, 0, juce::jmin(buffer.getNumSamples(), bypassBuffer.getNumSamples()));
    }
}

void MultiFxFrame::setNonRealtime(bool isNonRealtime) noexcept
{
    ZOLTFrame::setNonRealtime(isNonRealtime);
    // Hosts switch from any thread: the switch rebuilds the filters that a block runs through, and it takes
    // the oversamplers' locks after this one, in the order every edit takes them.
    const juce::ScopedLock sl(lock);
    if (auto* p = multiFxProduct.get())
        if (auto* element = p->getElement())
            element->setNonRealtime(isNonRealtime);
}

void MultiFxFrame::setLatency(int samples)
{
    if (samples == latencySamples)
        return;
    latencySamples = samples;
    setLatencySamples(samples);
    // The audio thread runs the delay line under the same lock.
    const juce::ScopedLock sl(lock);
    delayLine.setLength(samples);
}
