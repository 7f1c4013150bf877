/*
 * Takes float blocks through an oversampled stereo process: channels are packed in pairs into
 * two-lane frames, upsampled, processed in place, mixed with a dry copy and brought back down.
 * There are two oversamplers, one for real time and one for offline rendering. The renderers are
 * bound to the active one, and both oversampler locks are held through a block so that the binding
 * cannot change midway. Buffers and modulation records are sized ahead of the blocks, in
 * prepareToPlay. The rest serves the parameters: their modulation values, their views and their
 * stored form.
 */
#include "MultiFXChainElement.h"

#include "MultiFXChainElementFactory.h"
#include "Translate.h"

#include <algorithm>

MultiFXChainElement::MultiFXChainElement(int cells)
    : dry(std::make_unique<PercentageParameter>("dry", 0.0, 0.0, 1.0)),
      wet(std::make_unique<PercentageParameter>("wet", 1.0, 0.0, 1.0)),
      numStateCells(cells)
{
    auto& texts = *Translate::getInstance();
    dry->setLabel("dry through");
    dry->setDescription(texts.getPlainText("shared", "dryThrough"));
    dry->setIconName("dry");
    wet->setLabel("wet through");
    wet->setDescription(texts.getPlainText("shared", "wetThrough"));
    wet->setIconName("wet");
    mono.setLabel("signal is mono");
    mono.setDescription(texts.getPlainText("shared", "signalIsMono"));

    parameters.setName("parameters");
    // The first renderer is made here rather than in growChannelBuffers, so renderer 0, which the
    // stereo paths use without a check, exists from the start.
    renderers.add(new MultiOverSampler::Renderer(&realtimeOverSampler));

    realtimeOverSampler.setName("realtime oversampling");
    offlineOverSampler.setName("offline oversampling");
    offlineOverSampler.setMaster(&realtimeOverSampler);
    offlineOverSampler.setTagPrefix("offline");
    realtimeOverSampler.addListener(&bufferSizer);
    offlineOverSampler.addListener(&bufferSizer);
    offlineOverSampler.getSyncParameter().addParameterListener(&syncFollower);

    stateCells.setSize(numStateCells);
    stateCells.clear();

    setChannels(2, 2);
    setNonRealtime(false);
}

MultiFXChainElement::~MultiFXChainElement()
{
    parameters.clearQuick();
    offlineOverSampler.getSyncParameter().removeParameterListener(&syncFollower);
    // Which oversampler this element listens to depends on the last binding, so it is removed from
    // both.
    for (auto* os : { &realtimeOverSampler, &offlineOverSampler })
    {
        os->removeListener(this);
        os->removeListener(&bufferSizer);
    }
    // The renderers were given pointers to the oversamplers. Those are members and outlive this
    // body, so emptying the list here keeps the pointers valid to the end.
    renderers.clear();
    masterReference.clear();
}

//==============================================================================
// Channel layout and mode

void MultiFXChainElement::setChannels(int newNumInputs, int newNumOutputs)
{
    if (newNumInputs == numInputs && newNumOutputs == numOutputs)
        return;
    numInputs = newNumInputs;
    numOutputs = newNumOutputs;
    channelsChanged();
}

bool MultiFXChainElement::isInputStereo()
{
    // Two inputs and two outputs with mono at 0 count as stereo. One input, a single output or
    // mono switched on makes each channel a pair of its own.
    return numInputs % 2 == 0 && mono.getValue() == 0.0 && numOutputs != 1;
}

bool MultiFXChainElement::isOutputStereo()
{
    return numOutputs % 2 == 0;
}

MultiOverSampler& MultiFXChainElement::getActiveOverSampler()
{
    // The offline oversampler runs only when rendering offline with "sync" at 0. Any other value
    // of "sync" keeps the realtime one in offline rendering too.
    return offline && offlineOverSampler.getSyncParameter().getValue() == 0.0 ? offlineOverSampler
                                                                               : realtimeOverSampler;
}

namespace
{
// Holds a lock for its lifetime, when there is one.
class OptionalScopedLock
{
public:
    // The pointer is copied, so the destructor releases the very lock taken here, even if the
    // caller's own pointer has changed since.
    explicit OptionalScopedLock(juce::CriticalSection* l) : lock(l)
    {
        if (lock != nullptr)
            lock->enter();
    }
    ~OptionalScopedLock()
    {
        if (lock != nullptr)
            lock->exit();
    }

private:
    juce::CriticalSection* lock;
    JUCE_DECLARE_NON_COPYABLE(OptionalScopedLock)
};
} // namespace

void MultiFXChainElement::setNonRealtime(bool shouldBeOffline)
{
    // The lock order is processing, realtime, offline, the same as in syncChanged. The block
    // methods take the last two in that order as well, and a different order in one place could
    // deadlock.
    const OptionalScopedLock processing(processingLock);
    const juce::ScopedLock realtimeLock(realtimeOverSampler.getLock());
    const juce::ScopedLock offlineLock(offlineOverSampler.getLock());
    // Tested under the locks, so that the comparison and the change of mode are one step.
    if (shouldBeOffline == offline)
        return;

    offline = shouldBeOffline;
    bindToActiveOverSampler();
}

void MultiFXChainElement::syncChanged()
{
    // The processing lock is held until the host has the new latency, so that no block runs through one
    // oversampler while the other one's latency is reported.
    const OptionalScopedLock processing(processingLock);
    {
        // These two locks end with the inner scope, so the latency listeners are called without
        // them.
        const juce::ScopedLock realtimeLock(realtimeOverSampler.getLock());
        const juce::ScopedLock offlineLock(offlineOverSampler.getLock());
        // In real time, or with nothing to rebind, "sync" changes nothing that runs: leave the filters alone.
        if (renderers.isEmpty() || renderers.getFirst()->getOverSampler() == &getActiveOverSampler())
            return;
        bindToActiveOverSampler();
    }
    latencyChanged();
}

void MultiFXChainElement::bindToActiveOverSampler()
{
    auto& active = getActiveOverSampler();
    auto& other = &active == &realtimeOverSampler ? offlineOverSampler : realtimeOverSampler;
    // The renderers are moved and the listeners swapped before the rate is sent again, so the
    // resend finds everything attached to the new oversampler. Callers hold both oversampler
    // locks, since a running block uses the same renderers.
    for (auto* r : renderers)
        r->setOverSampler(&active);
    active.addListener(this);
    other.removeListener(this);
    active.resendRate();
}

int MultiFXChainElement::getLatencySamples()
{
    return getActiveOverSampler().getLatencySamples();
}

void MultiFXChainElement::latencyChanged()
{
    // Counting down lets a listener remove itself during its call without another being skipped.
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked(i)->elementLatencyChanged();
}

void MultiFXChainElement::addOverSamplerListener(MultiOverSampler::Listener* listener)
{
    // Registered with both, so the listener need not follow a switch between realtime and offline.
    realtimeOverSampler.addListener(listener);
    offlineOverSampler.addListener(listener);
}

//==============================================================================
// Preparation

void MultiFXChainElement::prepareToPlay(double newSampleRate, int blockSize)
{
    sampleRate = newSampleRate;
    // The block size only grows: after 512, a call with 256 keeps 512.
    maxBlockSize = std::max(maxBlockSize, blockSize);
    prepareProcessState();
    growChannelBuffers();
    // Renderers that existed before this call may have been prepared for a smaller block, so all
    // of them are prepared again.
    for (auto* r : renderers)
        r->prepare(maxBlockSize);
    // The rate goes out before the buffers are reserved, because reserveBuffers reads the
    // effective factors of the oversamplers.
    sendSampleRate();
    reserveBuffers();
}

void MultiFXChainElement::prepareProcessState()
{
    // Record i belongs to parameter i. Records are added but not removed here, so the list may be
    // longer than the parameter list.
    while (modulationRecords.size() < parameters.size())
        modulationRecords.add(new ModulationRecord());
    stateCells.setSize(numStateCells);
    for (int i = 0; i < parameters.size(); ++i)
    {
        auto& record = *modulationRecords.getUnchecked(i);
        // The neutral value leaves the base value unchanged in startValue: 0.5 + 0 or 0.5 * 1.
        const float neutral = parameters.getUnchecked(i)->isAdditiveModulation() ? 0.0f : 1.0f;
        record.neutral[0] = record.neutral[1] = neutral;
        record.counter = 0;
    }
    clearProcessState(stateCells.getData());
}

// The state passed in must hold at least numStateCells cells. It need not be the element's own:
// processStereoBlock runs on a state chosen by its caller.
void MultiFXChainElement::clearProcessState(StereoFrame* state)
{
    for (int i = 0; i < numStateCells; ++i)
        state[i] = StereoFrame();
}

bool MultiFXChainElement::growChannelBuffers()
{
    // Entry i of each list serves pair i. One entry per channel is enough in both layouts, since
    // stereo uses one pair for two channels and mono one pair for each channel.
    const int n = std::max({ numInputs, numOutputs, (int) minimumChannelSlots });
    bool grown = false;
    while (renderers.size() < n)
    {
        auto* r = renderers.add(new MultiOverSampler::Renderer(&getActiveOverSampler()));
        r->prepare(maxBlockSize);
        grown = true;
    }
    while (oversampledBuffers.size() < n)
    {
        oversampledBuffers.add(new StereoFrameBuffer());
        grown = true;
    }
    while (inputBuffers.size() < n)
    {
        inputBuffers.add(new StereoFrameBuffer());
        grown = true;
    }
    return grown;
}

void MultiFXChainElement::sendSampleRate()
{
    // The idle oversampler gets the rate as well, so it is ready when a change of mode makes it
    // the active one.
    realtimeOverSampler.setSampleRate(sampleRate);
    offlineOverSampler.setSampleRate(sampleRate);
}

// Unlike prepareToPlay, this neither clears the process state nor prepares the existing renderers
// again.
void MultiFXChainElement::allocateChannelBuffers()
{
    // Rebuilding the filters clears them under a running block, so it happens only when needed; and when
    // nothing grew, every buffer is sized already and the audio thread may be exchanging them: leave them alone.
    const bool grown = growChannelBuffers();
    if (grown || realtimeOverSampler.getSampleRate() != sampleRate || offlineOverSampler.getSampleRate() != sampleRate)
    {
        sendSampleRate();
        reserveBuffers();
    }
}

void MultiFXChainElement::reserveBuffers()
{
    // Without a block size there is nothing to size yet; prepareToPlay sets one and comes back
    // here.
    if (maxBlockSize <= 0)
        return;
    // The larger factor counts, so that switching oversamplers needs no bigger buffers: a block of
    // 512 with factors 2 and 8 reserves 4096 frames.
    const int factor = std::max(realtimeOverSampler.getEffective().getFactor(), offlineOverSampler.getEffective().getFactor());
    const int frames = maxBlockSize * std::max(1, factor);
    // At factor 1 the renderers exchange input and oversampled storage, so both need the full size.
    for (auto* b : inputBuffers)
        b->reserve(frames);
    for (auto* b : oversampledBuffers)
        b->reserve(frames);
    dryBuffer.reserve(frames);
    blockOversampled.reserve(frames);
    blockFrames.reserve(frames);
    dryRing.reserve(getDryDelaySamples());
    for (auto* p : parameters.getParameters())
    {
        // Each count is raised once to the largest block, outside the processing, and then put
        // back, because getModulationValues compares the count with the frames it is asked for.
        const int keep = p->getNumModulationSamples();
        p->setNumModulationSamples(frames);
        p->setNumModulationSamples(keep);
    }
}

//==============================================================================
// Processing

void MultiFXChainElement::upsampleInput(juce::AudioSampleBuffer& buffer)
{
    const bool stereo = isInputStereo();
    const int numChannels = buffer.getNumChannels();
    const int numSamples = buffer.getNumSamples();
    // At least one pair is converted, so that the element never processes a stale block.
    const int v = std::min(numChannels, std::max(1, getNumInputChannels()));
    const int step = stereo ? 2 : 1;

    int pair = 0;
    // Stereo with three channels gives the pairs (0, 1) and (2, 2), mono with two gives (0, 0) and
    // (1, 1). Testing inputBuffers alone is enough, because growChannelBuffers brings all three
    // lists up to the same size.
    for (int c = 0; c < v && pair < inputBuffers.size(); c += step, ++pair)
    {
        const float* first = buffer.getReadPointer(c);
        const float* second = buffer.getReadPointer(stereo && c + 1 < numChannels ? c + 1 : c);
        auto& in = *inputBuffers.getUnchecked(pair);
        in.setSize(numSamples);
        // The first channel of a pair goes to lane 1 and the second to lane 0; downsampleOutput
        // undoes the same swap. A channel without a partner fills both lanes.
        for (int k = 0; k < numSamples; ++k)
            in[k] = StereoFrame::fromLanes((double) second[k], (double) first[k]);
        renderers.getUnchecked(pair)->upsample(in, *oversampledBuffers.getUnchecked(pair));
    }
    // Tells downsampleOutput which pairs hold frames of this block.
    numConvertedPairs = pair;
    // A buffer without channels converts nothing, and the emptied block keeps processOversampled
    // off the frames of an earlier one.
    if (pair == 0 && ! oversampledBuffers.isEmpty())
        oversampledBuffers.getUnchecked(0)->setSize(0);

    // The dry gain is read once per block, so that the copy taken here and the mix after
    // processing agree even if the parameter moves in between.
    blockDry = dry->getValueWithinRange();
    if (blockDry != 0.0 && ! oversampledBuffers.isEmpty())
        takeDryCopy(*oversampledBuffers.getUnchecked(0));
}

// Must run before processOversampled, which works in place on the same block. The gain is applied
// ahead of the delay, so the ring holds frames already scaled.
void MultiFXChainElement::takeDryCopy(const StereoFrameBuffer& block)
{
    const int n = block.size();
    dryBuffer.setSize(n);
    const StereoFrame d(blockDry);
    for (int k = 0; k < n; ++k)
        dryBuffer[k] = block[k] * d;
}

void MultiFXChainElement::mixDryWet(StereoFrameBuffer& block)
{
    const int n = block.size();
    const double w = wet->getValueWithinRange();
    // The wet gain is applied before the dry frames are added and so does not scale them. At
    // exactly 1 the multiplication is skipped.
    if (w != 1.0)
    {
        const StereoFrame wf(w);
        for (int k = 0; k < n; ++k)
            block[k] *= wf;
    }
    if (blockDry == 0.0)
        return;

    const int d = getDryDelaySamples();
    // A new delay restarts the ring from silence, since frames stored for the old length would
    // come out at the wrong time.
    if (d != dryRing.size())
    {
        dryRing.setSize(d);
        dryRing.clear();
        dryRingPos = 0;
    }
    // Each swap stores the new frame and takes out the one stored d frames earlier: with d = 3,
    // frame 0 goes into slot 0 and leaves at frame 3. A delay of 0 skips the loop, which would
    // otherwise divide by zero.
    if (d != 0)
        for (int k = 0; k < dryBuffer.size(); ++k)
        {
            std::swap(dryBuffer[k], dryRing[dryRingPos]);
            dryRingPos = (dryRingPos + 1) % d;
        }

    // Processing may have changed the size of the block, so only the frames both buffers have are
    // added.
    const int m = std::min(n, dryBuffer.size());
    for (int k = 0; k < m; ++k)
        block[k] += dryBuffer[k];
}

// Completes upsampleInput for the same block and relies on the numConvertedPairs and blockDry it
// left. The dry and wet mix applies to pair 0 only; further pairs are just converted up and down.
void MultiFXChainElement::downsampleOutput(juce::AudioSampleBuffer& buffer)
{
    if (oversampledBuffers.isEmpty())
        return;
    mixDryWet(*oversampledBuffers.getUnchecked(0));

    const bool stereo = isOutputStereo();
    const int c = std::min(buffer.getNumChannels(), getNumOutputChannels());
    const int numSamples = buffer.getNumSamples();
    const int step = stereo ? 2 : 1;

    int pair = 0;
    for (int d = 0; d < c && pair < renderers.size(); d += step, ++pair)
    {
        const int second = stereo && d + 1 < buffer.getNumChannels() ? d + 1 : d;
        // With two stereo inputs and four outputs, one pair was converted, so channels 2 and 3 are
        // cleared.
        if (pair >= numConvertedPairs)
        {
            // No input fed this pair in this block: silence rather than old frames.
            buffer.clear(d, 0, numSamples);
            buffer.clear(second, 0, numSamples);
            continue;
        }
        // The input frames were used up by the upsampling, so their buffer can take the output.
        auto& out = *inputBuffers.getUnchecked(pair);
        out.setSize(numSamples);
        renderers.getUnchecked(pair)->downsample(*oversampledBuffers.getUnchecked(pair), out);
        const int n = std::min(numSamples, out.size());
        float* firstChannel = buffer.getWritePointer(d);
        float* secondChannel = buffer.getWritePointer(second);
        // Without a second channel both pointers are the same, and the lane 0 value, written last,
        // is the one that stays.
        for (int k = 0; k < n; ++k)
        {
            firstChannel[k] = (float) out[k].lane1();
            secondChannel[k] = (float) out[k].lane0();
        }
        // If the renderer gave fewer frames than the block has, the rest is cleared, so that no
        // input samples remain in the output.
        if (n < numSamples)
        {
            buffer.clear(d, n, numSamples - n);
            buffer.clear(second, n, numSamples - n);
        }
    }
}

// With this empty body the block stays as it was upsampled, and the element only converts, mixes
// and delays.
void MultiFXChainElement::processOversampled(StereoFrameBuffer&, StereoFrame*) {}

void MultiFXChainElement::processBlockLocked(juce::AudioSampleBuffer& buffer)
{
    // Both locks are held from upsampling to downsampling. bindToActiveOverSampler runs under the
    // same two, so a block goes up and down through one oversampler.
    const juce::ScopedLock realtimeLock(realtimeOverSampler.getLock());
    const juce::ScopedLock offlineLock(offlineOverSampler.getLock());
    upsampleInput(buffer);
    if (! oversampledBuffers.isEmpty())
        processOversampled(*oversampledBuffers.getUnchecked(0), stateCells.getData());
    downsampleOutput(buffer);
}

// Runs one stereo pair on the caller's state, without the dry and wet mix. It uses renderer 0,
// which processBlockLocked also uses, and the same lane order.
void MultiFXChainElement::processStereoBlock(StereoFloatBlock& block, StereoFrame* state)
{
    const juce::ScopedLock realtimeLock(realtimeOverSampler.getLock());
    const juce::ScopedLock offlineLock(offlineOverSampler.getLock());
    const int n = block.numSamples;
    blockFrames.setSize(n);
    for (int k = 0; k < n; ++k)
        blockFrames[k] = StereoFrame::fromLanes(block.channels[1][k], block.channels[0][k]);
    auto& renderer = *renderers.getUnchecked(0);
    renderer.upsample(blockFrames, blockOversampled);
    processOversampled(blockOversampled, state);
    // At factor 1 the renderer may have exchanged the storage of the two buffers, so the size is
    // set again before the way back.
    blockFrames.setSize(n);
    renderer.downsample(blockOversampled, blockFrames);
    for (int k = 0; k < std::min(n, blockFrames.size()); ++k)
    {
        block.channels[0][k] = (float) blockFrames[k].lane1();
        block.channels[1][k] = (float) blockFrames[k].lane0();
    }
}

void MultiFXChainElement::processStereoBlockModulated(StereoFloatBlock& block)
{
    // Filled for the block's own sample count. At factor 2, a block of 512 asks
    // getModulationValues for 1024 frames, which is more than the count, so the values are filled
    // again there.
    fillModulationBuffers(block.numSamples);
    const juce::ScopedValueSetter<bool> filled(modulationBuffersFilled, true);
    processStereoBlock(block, stateCells.getData());
}

void MultiFXChainElement::processFramesModulated(StereoFrameBuffer& frames)
{
    const juce::ScopedLock realtimeLock(realtimeOverSampler.getLock());
    const juce::ScopedLock offlineLock(offlineOverSampler.getLock());
    const int n = frames.size();
    auto& renderer = *renderers.getUnchecked(0);
    renderer.upsample(frames, blockOversampled);
    // Filled after the upsampling, when the oversampled length is known, so a request for that
    // many frames is met without a refill.
    fillModulationBuffers(blockOversampled.size());
    blockDry = dry->getValueWithinRange();
    if (blockDry != 0.0)
        takeDryCopy(blockOversampled);
    {
        // The flag is raised for the processing alone and returns to its earlier value at the end
        // of the scope, before the mix.
        const juce::ScopedValueSetter<bool> filled(modulationBuffersFilled, true);
        processOversampled(blockOversampled, stateCells.getData());
    }
    mixDryWet(blockOversampled);
    frames.setSize(n);
    renderer.downsample(blockOversampled, frames);
}

//==============================================================================
// Modulation

float MultiFXChainElement::startValue(Parameter& p, const ModulationRecord& record) const
{
    return p.isAdditiveModulation() ? p.getBaseValue() + record.neutral[0] : p.getBaseValue() * record.neutral[0];
}

int MultiFXChainElement::findModulationRecord(Parameter& parameter) const
{
    for (int i = 0; i < parameters.size() && i < modulationRecords.size(); ++i)
        if (parameters.getUnchecked(i) == &parameter)
            return i;
    // Also the answer for a parameter added since the last prepareProcessState, which has no
    // record yet. getModulationValues then uses the plain base value.
    return -1;
}

void MultiFXChainElement::fillModulationBuffers(int numFrames)
{
    // No modulation source exists in this program, so every buffer holds its start value.
    for (int i = std::min(parameters.size(), modulationRecords.size()); --i >= 0;)
    {
        auto& p = *parameters.getUnchecked(i);
        p.setNumModulationSamples(numFrames);
        std::fill_n(p.getModulationSamples(), numFrames, startValue(p, *modulationRecords.getUnchecked(i)));
    }
}

const float* MultiFXChainElement::getModulationValues(Parameter& parameter, int numFrames)
{
    // The buffer is reused only while a caller has filled it for this block and it is long enough;
    // otherwise it is filled here with a constant. The pointer leads into the parameter's own
    // storage, which a later fill overwrites.
    if (modulationBuffersFilled && parameter.getNumModulationSamples() >= numFrames)
        return parameter.getModulationSamples();
    const int index = findModulationRecord(parameter);
    const float value = index >= 0 ? startValue(parameter, *modulationRecords.getUnchecked(index))
                                   : parameter.getBaseValue();
    parameter.setNumModulationSamples(numFrames);
    std::fill_n(parameter.getModulationSamples(), numFrames, value);
    return parameter.getModulationSamples();
}

juce::Array<ModulationConnection*> MultiFXChainElement::getModulationConnections()
{
    juce::Array<ModulationConnection*> result;
    for (auto* p : modulatedParameters)
        for (auto* c : p->getConnections())
            result.addIfNotAlreadyThere(c);
    return result;
}

void MultiFXChainElement::propagateModulationInfo(ModulationInfo*)
{
    // The argument is not used: the parameters are given this element itself.
    for (auto* p : modulatedParameters)
        p->setModulationInfo(this);
}

void MultiFXChainElement::modulationInfoChanged()
{
    sendChangeMessage();
}

//==============================================================================
// Parameters, factory and views

juce::Array<Parameter*> MultiFXChainElement::getParameters()
{
    return parameters.getParameters();
}

juce::Array<MultiFXChainElement::ParameterGroupInfo> MultiFXChainElement::getParameterGroups()
{
    return { ParameterGroupInfo { {}, getParameters() } };
}

juce::Array<Parameter*> MultiFXChainElement::getQuickParameters()
{
    auto all = getParameters();
    // Works on a copy and keeps at most the first five. The count passed is larger than needed,
    // but removeRange stops at the end of the array, so a shorter list stays whole.
    all.removeRange(5, all.size());
    return all;
}

MultiFXChainElementFactory* MultiFXChainElement::getElementFactory() const
{
    // Null if there is no factory or it is of another type, so each caller tests the result and
    // has a fallback.
    return dynamic_cast<MultiFXChainElementFactory*>(getFactory());
}

juce::String MultiFXChainElement::getIconName()
{
    if (auto* f = getElementFactory())
        return f->getIconName();
    return AudioItem::getIconName();
}

PresetListBase* MultiFXChainElement::getPresetList()
{
    auto* f = getFactory();
    // The list is built on the first call that finds a factory and kept from then on. Until then
    // the result is null.
    if (presetList == nullptr && f != nullptr)
    {
        const auto name = f->getName();
        presetList = std::make_unique<PresetList<Preset>>(name, name + "/presets");
        presetList->addListener(this);
        presetList->setPresetSource(this);
    }
    return presetList.get();
}

bool MultiFXChainElement::isAllowedInRestrictedChain()
{
    auto* f = getElementFactory();
    // An element without a matching factory counts as not allowed.
    return f != nullptr && f->isAllowedInRestrictedChain();
}

juce::String MultiFXChainElement::getPropertySectionName()
{
    if (auto* f = getElementFactory())
        return f->getName();
    return getName();
}

void MultiFXChainElement::addPropertiesToPanel(juce::PropertyPanel& panel)
{
    addPropertySection(panel, getPropertyComponents(), getPropertySectionName());
    realtimeOverSampler.addPropertiesToPanel(panel);
    offlineOverSampler.addPropertiesToPanel(panel);
}

void MultiFXChainElement::toggleShowProperties()
{
    showProperties = ! showProperties;
    sendChangeMessage();
}

void MultiFXChainElement::listChanged(List* newList)
{
    AudioItem::listChanged(newList); // no chain list exists in this program
}

void MultiFXChainElement::aboutToBeTrashed(ZOLTHistory* history)
{
    AudioItem::aboutToBeTrashed(history);
    // Connections are removed with the history passed along, as in the base class call before it.
    for (int i = parameters.size(); --i >= 0;)
        parameters.getUnchecked(i)->removeAllConnections(history);
}

//==============================================================================
// Stored form

void MultiFXChainElement::writeToXml(juce::XmlElement& element, int mode)
{
    writeExtraXml(element, mode);
    // The type name is left out when there is no matching factory.
    if (auto* f = getElementFactory())
        element.setAttribute("typename", f->getName());
    mono.writeCompactXml(element, mode, {});
    dry->writeCompactXml(element, mode, {});
    wet->writeCompactXml(element, mode, {});
    AudioItem::writeToXml(element, mode);
    realtimeOverSampler.saveToParent(element, mode);
    offlineOverSampler.saveToParent(element, mode);
    parameters.saveToParent(element, mode);
    for (auto* child : storedChildren)
        child->saveToParent(element, mode);
}

void MultiFXChainElement::readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history)
{
    AudioItem::readFromXml(element, mode, history);
    // The oversamplers are written in every mode but read back only for the whole state, so
    // loading in another mode keeps the current oversampling.
    if (mode == wholeState)
    {
        realtimeOverSampler.loadFromParent(element, mode, history);
        offlineOverSampler.loadFromParent(element, mode, history);
    }
    mono.readCompactXml(element, mode, history, {});
    dry->readCompactXml(element, mode, history, {});
    wet->readCompactXml(element, mode, history, {});

    // Lists stored under the earlier name "pluginParameters" are read as "parameters".
    const juce::XmlElement* source = &element;
    // Declared outside the loop because source may point into it until the parameters are loaded.
    std::unique_ptr<juce::XmlElement> renamed;
    for (auto* child : element.getChildIterator())
        if (child->getStringAttribute("name") == "pluginParameters")
        {
            // The element passed in is const, so the name is changed in a copy. Only the first
            // matching child is renamed, and without a match the parameters are read straight from
            // the element.
            renamed = std::make_unique<juce::XmlElement>(element);
            for (auto* c : renamed->getChildIterator())
                if (c->getStringAttribute("name") == "pluginParameters")
                {
                    c->setAttribute("name", "parameters");
                    break;
                }
            source = renamed.get();
            break;
        }
    parameters.loadFromParent(*source, mode, history);

    for (auto* child : storedChildren)
        child->loadFromParent(element, mode, history);
}
