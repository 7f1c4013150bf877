/*
 * Wraps a dynamics kernel as an effect chain element with its parameters, meters and optional side
 * chain. Control values reach the kernel by two routes: attack and release changes are left in
 * atomics by recalculate and picked up at the next block, while the other values are read into a
 * snapshot per block. processOversampled joins both, chooses the side chain frames and runs the
 * kernel on the block in place. The kernel writes its metering through pointers into the two
 * meters, which getParameters exposes as extra parameters.
 */
#include "Brevalto.h"

#include "ParameterOption.h"

namespace
{
template <typename P>
P& replace(std::unique_ptr<P>& slot, std::unique_ptr<P> made, const char* icon)
{
    // Destroys whatever parameter the slot held, so raw pointers to the old one must be dropped
    // beforehand. A null icon leaves the icon name alone.
    slot = std::move(made);
    if (icon != nullptr)
        slot->setIconName(icon);
    return *slot;
}
} // namespace

std::unique_ptr<XmlAbleFactoryProduct> Brevalto::Factory::createObject(const juce::XmlElement*)
{
    return std::make_unique<Brevalto>();
}

Brevalto::Brevalto() : MultiFXChainElement(numStateCells)
{
    // These are raw pointers into the meters, so the meters' cells must stay in place for as long
    // as the kernel runs.
    kernel.inputMeter = &inputMeter.getPeakCell();
    kernel.reductionMeter = &reductionMeter.getPeakCell();
    reductionMeter.tickWith(inputMeter);
    createParameters();
    noise.getGainParameter().setValue(nullptr, {}, true, -80.0);
    setChannels(4, 2);
}

Brevalto::~Brevalto()
{
    // The list holds raw pointers to parameters owned by the slots, so it is emptied while they
    // still exist.
    parameters.clearQuick();
}

void Brevalto::createParameters()
{
    // Emptied before the slots are refilled, since refilling destroys the parameters an earlier
    // call listed.
    parameters.clearQuick();

    replace(threshold, std::make_unique<DBParameter>("threshold", -50.0, 0.0, 0.0), "threshold");
    replace(ratio, std::make_unique<RatioParameter>("ratio", 0.0), "ratio");
    replace(attack, std::make_unique<PercentageParameter>("attack", 0.0, 0.0, 1.0), "attack");
    replace(release, std::make_unique<PercentageParameter>("release", 0.0, 0.0, 1.0), "release");
    replace(makeup, std::make_unique<DBParameter>("makeup", 0.0, 50.0, 0.0), "makeup");
    replace(mix, std::make_unique<PercentageParameter>("mix", 1.0, 0.0, 1.0), "percentage");
    replace(inputGain, std::make_unique<DBParameter>("inputGain", -128.0, 128.0, 0.0), nullptr);
    replace(knee, std::make_unique<PercentageParameter>("knee", 0.1, 0.0, 1.0), "knee");
    replace(link, std::make_unique<PercentageParameter>("link", 0.8, 0.0, 1.0), "link");
    replace(highpass, std::make_unique<SimpleParameter>("highpass", 0.0, 500.0, 0.0), "hp");
    replace(scListen, std::make_unique<OnOffParameter>("scListen", false), nullptr);
    replace(saturation, std::make_unique<SimpleParameter>("saturation", 0.0, 1.0, 1.0), nullptr);
    replace(headroom, std::make_unique<DBParameter>("headroom", -100.0, 100.0, 100.0), nullptr);
    replace(highboost, std::make_unique<SimpleParameter>("highboost", 0.0, 5.0, 5.0), nullptr);
    replace(externalSC, std::make_unique<OnOffParameter>("externalSC", false), "sidechain");
    replace(ms, std::make_unique<OnOffParameter>("ms", false), "ms");
    auto& rev = replace(revision, std::make_unique<SimpleParameter>("revision", 0.0, 3.0, 0.0), "rev");
    int index = 0;
    // Options get the values 0 to 3 in this order, filling the parameter's range, so reordering
    // the names would change what a stored revision means.
    for (const char* optionName : { "classic", "flat", "dark", "soft" })
        rev.addOption(new ParameterOption(optionName, nullptr, nullptr, (double) index++));
    replace(ecoMode, std::make_unique<OnOffParameter>("ecoMode", false), "saturationBypass");

    // The slots own these; the list only points at them. scListen, saturation and headroom are not
    // listed, yet readBlockParameters still reads them.
    for (Parameter* p : std::initializer_list<Parameter*> { threshold.get(), ratio.get(), attack.get(), release.get(),
                                                             makeup.get(), mix.get(), inputGain.get(), ms.get(),
                                                             link.get(), knee.get(), highpass.get(), externalSC.get(),
                                                             ecoMode.get(), revision.get() })
        parameters.add(p);

    // These need a reaction to a change; the values in readBlockParameters are fetched afresh for
    // a block and need no recalculator.
    for (Parameter* p : std::initializer_list<Parameter*> { attack.get(), release.get(), externalSC.get() })
        p->setRecalculator(this);
    // externalSC is a new object here, so its display state must be set again.
    channelsChanged();
}

//==============================================================================
// Coefficients

void Brevalto::overSamplingChanged(double rate)
{
    reductionMeter.reset();
    inputMeter.reset();
    fs = rate;
    kernel.setRate(rate);
}

float Brevalto::recalculate(Parameter* p, float derived)
{
    // Held for the whole method, so the buffer allocation below happens under the oversampler's
    // lock.
    const juce::ScopedLock lock(getRealtimeOverSampler().getLock());
    // Only the setting is stored; applyTimingSettings passes it to the kernel at the start of a
    // block. Relaxed order is enough because each value stands alone and announces no other data.
    if (p == attack.get())
        attackSetting.store(p->getValueWithinRange(), std::memory_order_relaxed);
    else if (p == release.get())
        releaseSetting.store(p->getValueWithinRange(), std::memory_order_relaxed);
    else if (p == externalSC.get())
        allocateChannelBuffers(); // sized for every layout already, so nothing the audio side uses moves
    return derived;
}

void Brevalto::applyTimingSettings() noexcept
{
    const double a = attackSetting.load(std::memory_order_relaxed);
    // Comparing with the last applied value means the kernel's setter runs on a change and not in
    // every block.
    if (a != appliedAttack)
    {
        appliedAttack = a;
        kernel.setAttack(a);
    }
    const double r = releaseSetting.load(std::memory_order_relaxed);
    if (r != appliedRelease)
    {
        appliedRelease = r;
        kernel.setRelease(r);
    }
}

void Brevalto::clearProcessState(StereoFrame* cells)
{
    kernel.clearState(cells);
}

//==============================================================================
// Channels and parameters

void Brevalto::channelsChanged()
{
    // The null test covers a call made before createParameters has filled the slot. Equal channel
    // counts leave no extra inputs for a side chain, so the switch is then for display only.
    if (externalSC != nullptr)
        externalSC->setDisplayOnly(MultiFXChainElement::getNumInputChannels()
                                   == MultiFXChainElement::getNumOutputChannels());
}

int Brevalto::getNumInputChannels()
{
    const int inputs = MultiFXChainElement::getNumInputChannels();
    // Differs from the base count, which is why the side chain tests name the base class
    // explicitly: 4 in and 2 out gives 4 here, but 2 with mono on.
    int n = inputs;
    if (mono.isOn())
        n /= 2;
    if (inputs <= MultiFXChainElement::getNumOutputChannels())
        n /= 2;
    return n;
}

juce::Array<Parameter*> Brevalto::getParameters()
{
    auto result = MultiFXChainElement::getParameters();
    struct MeterView
    {
        DBParameter& p;
        const char* name;
        double minimum, maximum;
    };
    // Names and ranges are reapplied on every call, and the returned array points into the meters
    // without owning them.
    for (const MeterView m : { MeterView { inputMeter.getGain1Parameter(), "input1", -50.0, 0.0 },
                               MeterView { inputMeter.getGain2Parameter(), "input2", -50.0, 0.0 },
                               MeterView { reductionMeter.getGain1Parameter(), "reduction1", reductionMeterFloor, 24.0 },
                               MeterView { reductionMeter.getGain2Parameter(), "reduction2", reductionMeterFloor, 24.0 } })
    {
        if (m.p.getName() != m.name)
            m.p.setName(m.name);
        m.p.setMinimum(m.minimum);
        m.p.setMaximum(m.maximum);
        result.add(&m.p);
    }
    return result;
}

juce::Array<Parameter*> Brevalto::getToolbarParameters()
{
    return { revision.get(), ecoMode.get() };
}

//==============================================================================
// Processing

BrevaltoBlockParameters Brevalto::readBlockParameters()
{
    // Each value held within its range: a stored value beyond it (a threshold of -5000 dB, a knee of 2) is
    // kept by the parameter but would make the detector's arithmetic meaningless.
    BrevaltoBlockParameters p;
    p.threshold = threshold->getGainWithinRange();
    p.ratio = ratio->getValueWithinRange();
    p.link = link->getValueWithinRange();
    p.mix = mix->getValueWithinRange();
    p.knee = knee->getValueWithinRange();
    p.makeup = makeup->getGainWithinRange();
    p.highpass = highpass->getValueWithinRange();
    p.saturation = saturation->getValueWithinRange();
    p.scListen = scListen->getValueWithinRange() > 0.0;
    p.ecoMode = ecoMode->getValueWithinRange() != 0.0;
    p.revision = revision->getValueWithinRange();
    p.midSide = ms->getValueWithinRange() > 0.0;
    p.headroom = headroom->getGainWithinRange();
    p.noiseGain = noise.getGainParameter().getGainWithinRange();
    return p;
}

bool Brevalto::isSideChainActive()
{
    // The second pair counts only when this block converted it from its own two channels; otherwise the
    // detector listens to the main signal rather than to stale frames.
    return externalSC->getValueWithinRange() != 0.0
           && MultiFXChainElement::getNumInputChannels() > MultiFXChainElement::getNumOutputChannels()
           && getNumConvertedPairs() >= 2 && isInputStereo();
}

void Brevalto::processOversampled(StereoFrameBuffer& block, StereoFrame* state)
{
    // Must come before the kernel runs, so that a new attack or release already shapes this block.
    applyTimingSettings();
    // One copy serves the whole block, so a parameter moved meanwhile takes effect in the next
    // one.
    const BrevaltoBlockParameters p = readBlockParameters();

    const StereoFrame* sideChain = nullptr;
    int sideChainFrames = 0;
    // The slot count is tested first, so buffer 1 is not requested when there is just one.
    // Comparing addresses limits the side chain to the first pair, so the second pair never acts
    // as its own side chain; otherwise null and 0 are passed.
    if (getNumChannelSlots() >= 2 && &block == &getOversampledBuffer(0) && isSideChainActive())
    {
        auto& sc = getOversampledBuffer(1);
        sideChain = sc.getData();
        sideChainFrames = sc.size();
    }
    kernel.process(block.getData(), block.size(), state, sideChain, sideChainFrames, p);
}
