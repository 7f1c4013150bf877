/*
 * Turns the band's parameters into biquad coefficients and filters blocks with them. Parameter and
 * rate changes end in recalculate, which derives the whole band again, and processOversampled
 * hands the resulting coefficients to the biquad. The filter memory lives in the element's state
 * cells rather than in the coefficients, so a parameter change leaves it running.
 */
#include "EQBand.h"

#include "BiquadState.h"
#include "Translate.h"
#include "ZOLTHistory.h"

EQBand::EQBand() : MultiFXChainElement(5)
{
    setName("EQBand");
    auto& texts = *Translate::getInstance();
    type.setDescription(texts.getPlainText("EQBand", "5"));
    gain.setDescription(texts.getPlainText("EQBand", "0"));
    freq.setDescription(texts.getPlainText("EQBand", "1"));
    width.setDescription(texts.getPlainText("EQBand", "2"));
    chan.setDescription(texts.getPlainText("EQBand", "3"));

    for (Parameter* p : { (Parameter*) &type, (Parameter*) &gain, (Parameter*) &freq, (Parameter*) &width,
                          (Parameter*) &mix, (Parameter*) &chan, (Parameter*) &gainQinteraction })
        p->setRecalculator(this);
    for (Parameter* p : { (Parameter*) &type, (Parameter*) &gain, (Parameter*) &freq, (Parameter*) &width })
        p->setOwner(this);
    coeffs.setInteractionParameters(&gain, &width);

    gainQinteraction.setIconName("gainQ");
    gainQinteraction.setLabel("gain-Q-interaction");
    setFrequencyRange(20.0, 20000.0);

    parameters.add(&freq);
    gain.setMinimum(-1.0);
    gain.setMaximum(1.0);
    parameters.add(&gain);
    parameters.add(&width);
    parameters.add(&type);
    parameters.add(&gainQinteraction);
    storedChildren.add(&chan);

    // The coefficients must be derived before the cells are cleared, because clearProcessState
    // copies two of their values into cell 4.
    recalculate(nullptr, 0.0f);
    clearProcessState(getStateCells());
}

EQBand::~EQBand()
{
    // The list points at members of this band, which are destroyed before the base class, so it is
    // emptied first.
    parameters.clearQuick();
}

void EQBand::setSampleRate(double rate)
{
    if (! (rate > 0.0 && std::isfinite(rate)))
        return;
    // Both holders of the rate are updated before recalculate, which reads the frequency back from
    // freq. A rate that is refused above leaves the band as it was.
    coeffs.setSampleRate(rate);
    freq.setSampleRate(rate);
    freq.sendChangeMessage();
    recalculate(&freq, (float) freq.getW0());
}

void EQBand::setFrequencyRange(double minHz, double maxHz)
{
    fmin = minHz;
    fmax = maxHz;
    freq.setFrequencyRange(minHz, maxHz);
    recalculate(&freq, (float) freq.getW0());
}

void EQBand::prepareToPlay(double rate, int blockSize)
{
    setSampleRate(rate);
    MultiFXChainElement::prepareToPlay(rate, blockSize);
}

void EQBand::overSamplingChanged(double rate)
{
    setSampleRate(rate);
}

double EQBand::getQ()
{
    const double q = width.getQ();
    // The interaction acts on boost and cut alike: a Q of 2 at 12 dB or -12 dB with an interaction
    // of 1 gives 2 * (1 + 0.5) = 3. At 0 the width's own Q is used.
    if (juce::roundToInt(type.getValue()) == BiquadPeakEQCoeffs::peak)
        return q * (1.0 + std::abs(getGainDb()) / 24.0 * gainQinteraction.getValue());
    return q;
}

// The parameter argument is ignored, so the constructor may pass null, and derived goes back
// unchanged.
float EQBand::recalculate(Parameter*, float derived)
{
    channel = juce::roundToInt(chan.getValue());
    coeffs.setBand(juce::roundToInt(type.getValue()), getGainDb(), freq.getFrequency(), getQ());
    updateIcons();
    coefficientsChanged = true;
    return derived;
}

void EQBand::updateIcons()
{
    static const char* const freqIcons[] = { "pk-freq", "ls-freq", "hs-freq", "bp-freq", "lp-freq", "hp-freq", "nt-freq", "empty" };
    static const char* const gainIcons[] = { "pk-gain", "ls-gain", "hs-gain", "empty", "empty", "empty", "empty", "volume" };
    // Clamped because both icon tables have eight entries, one per band type.
    const int t = juce::jlimit(0, 7, juce::roundToInt(type.getValue()));
    freq.setIconName(freqIcons[t]);
    gain.setIconName(gainIcons[t]);
    width.setIconName(t == BiquadPeakEQCoeffs::gain ? "empty" : "q");
}

void EQBand::setGainIfDifferent(double value)
{
    // The value is in the parameter's own range, -1 to 1, not in dB. An equal value causes no set
    // at all.
    if (value != gain.getValue())
        gain.setValue(nullptr, {}, true, value);
}

void EQBand::setWidthIfDifferent(double value)
{
    if (value != width.getValue())
        width.setValue(nullptr, {}, true, value);
}

void EQBand::setTypeIfDifferent(int newType, juce::UndoManager* undoManager)
{
    // The cast yields null for an undo manager that is not a ZOLTHistory, and the type is then set
    // without one.
    if (newType != juce::roundToInt(type.getValue()))
        type.setValue(dynamic_cast<ZOLTHistory*>(undoManager), {}, true, (double) newType);
}

void EQBand::clearProcessState(StereoFrame* cells)
{
    for (int i = 0; i < 4; ++i)
        cells[i] = StereoFrame();
    cells[4] = StereoFrame::fromLanes(coeffs.getW0(), coeffs.getAmplitude());
}

void EQBand::processOversampled(StereoFrameBuffer& block, StereoFrame* cells)
{
    BiquadState::processBlock(block.getData(), block.size(), coeffs.getCoefficients(), cells);
}
