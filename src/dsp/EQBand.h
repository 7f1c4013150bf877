#pragma once

#include "BandTypeParameter.h"
#include "BiquadFrequencyParameter.h"
#include "BiquadGainParameter.h"
#include "BiquadPeakEQCoeffs.h"
#include "BiquadWidthParameter.h"
#include "MultiFXChainElement.h"
#include "PercentageParameter.h"
#include "SteppedParameter.h"
#include "TargetChannelParameter.h"

// One equaliser band as an element: a direct-form-I biquad of eight band types whose coefficients follow
// the band's "type", "gain", "freq" and "Q" (and, for the peak, "gainQinteraction"). State cells 0..3 are
// the biquad memory x1, x2, y1, y2; cell 4 holds {w0, A} after clearProcessState.
class EQBand : public MultiFXChainElement, public ParamaterRecalculator
{
public:
    EQBand();
    ~EQBand() override;

    XMLABLE_CLASS_WORD(EQBand)

    void prepareToPlay(double sampleRate, int blockSize) override;
    void releaseResources() override {}
    // The band filters at the rate it runs at, the oversampled one.
    void overSamplingChanged(double rate) override;
    void clearProcessState(StereoFrame* cells) override;
    void processOversampled(StereoFrameBuffer& block, StereoFrame* cells) override;
    float recalculate(Parameter* parameter, float derived) override;

    // Stores the rate in the coefficients and the frequency parameter, and derives again.
    void setSampleRate(double rate);
    void setFrequencyRange(double minHz, double maxHz);
    void setGainIfDifferent(double value);
    void setWidthIfDifferent(double value);
    void setTypeIfDifferent(int type, juce::UndoManager* undoManager);
    // The width's Q; for a peak widened by the gain-Q interaction.
    double getQ();
    double getGainDb() const { return gain.getGainDb(); }
    double getAmplitude() const { return std::pow(10.0, 0.025 * getGainDb()); }
    double getMinFrequency() const { return fmin; }
    double getMaxFrequency() const { return fmax; }
    int getChannel() const { return channel; }
    bool haveCoefficientsChanged() const { return coefficientsChanged; }

    const BiquadPeakEQCoeffs& getCoefficients() const { return coeffs; }
    // The band's listener of gestures on its gain and Q.
    ParameterInteractionListener& getInteractionListener() { return coeffs; }
    BandTypeParameter& getTypeParameter() { return type; }
    BiquadGainParameter& getGainParameter() { return gain; }
    BiquadFrequencyParameter& getFrequencyParameter() { return freq; }
    BiquadWidthParameter& getWidthParameter() { return width; }
    PercentageParameter& getGainQInteractionParameter() { return gainQinteraction; }
    TargetChannelParameter& getChannelParameter() { return chan; }

private:
    void updateIcons();

    BiquadPeakEQCoeffs coeffs;
    BandTypeParameter type;
    BiquadGainParameter gain;
    BiquadFrequencyParameter freq;
    BiquadWidthParameter width;
    PercentageParameter mix { "mix", 1.0, 0.0, 1.0 }; // kept for the band's layout, read by nothing
    TargetChannelParameter chan;
    PercentageParameter gainQinteraction { "gainQinteraction", 0.0, 0.0, 2.0 };
    SteppedParameter passes { "passes", 1, 8, 1, false }; // kept for the band's layout, read by nothing
    double fmin = 20.0, fmax = 20000.0;
    int channel = 0;
    bool coefficientsChanged = false;
};
