#pragma once

#include "ParamaterRecalculator.h"
#include "ParameterInteractionListener.h"

// Normalised biquad coefficients (every one divided by a0; invA0 keeps 1 / a0 itself).
struct BiquadCoefficients
{
    double invA0 = 1.0;
    double a1 = 0.0, a2 = 0.0;
    double b0 = 1.0, b1 = 0.0, b2 = 0.0;
};

// The coefficient engine of one equaliser band: eight band types after the audio-EQ cookbook, derived
// from the band's type, gain, frequency and Q at the band's sample rate. A gesture on the band's gain or Q
// also remembers where the other one started, since the gain-Q interaction moves both.
class BiquadPeakEQCoeffs : public ParamaterRecalculator, public ParameterInteractionListener
{
public:
    enum BandType { peak = 0, lowShelf, highShelf, bandPass, lowPass, highPass, notch, gain };

    static constexpr double maxGainDb = 15.0;
    static constexpr double minFrequency = 20.0;
    static constexpr double maxFrequency = 20000.0;
    // Band frequencies are held below this fraction of the rate so that the filters stay well defined.
    static constexpr double maxFrequencyRatio = 0.45;

    BiquadPeakEQCoeffs();

    // A rate that is not positive and finite keeps the previous rate and coefficients.
    void setSampleRate(double sampleRate);
    double getSampleRate() const noexcept { return fs; }

    // type as rounded, gain in dB, frequency in Hz, q the band's Q (gain-Q interaction already applied).
    void setBand(int type, double gainDb, double frequencyHz, double q);

    float recalculate(Parameter* parameter, float derived) override;

    // The band's gain and width ("Q") parameters, for the gesture snapshots; none for a band without them.
    void setInteractionParameters(Parameter* gainOfBand, Parameter* widthOfBand);
    // On "gain", takes the normalised snapshot of "Q"; on "Q", that of "gain"; on anything else nothing.
    void beginParameterInteraction(Parameter* parameter, const juce::MouseEvent& event) override;
    // Derives A, the Q term, w0 and the coefficients from the stored band values.
    void recalculateCoefficients();

    // The coefficients of a band type from w0, the amplitude A and the Q term (for the shelves the
    // shelf term m with sin(w0) * m = 2 sqrt(A) alpha). Answers false, leaving out unchanged, when the
    // result would not be finite.
    static bool computeCoefficients(int type, double w0, double amplitude, double qTerm, BiquadCoefficients& out);

    int getType() const noexcept { return type; }
    double getGainDb() const noexcept { return gainDb; }
    double getFrequency() const noexcept { return frequency; }
    double getQ() const noexcept { return q; }
    double getW0() const noexcept { return w0; }
    double getAmplitude() const noexcept { return amplitude; }
    double getQTerm() const noexcept { return qTerm; }
    const BiquadCoefficients& getCoefficients() const noexcept { return coefficients; }

private:
    double fs = 1000.0;
    int type = peak;
    double gainDb = 0.0;
    double frequency = 632.4555320336759; // the middle of 20 .. 20000 Hz on a log scale
    double q = 1.0;
    double w0 = 0.0;
    double amplitude = 1.0;
    double qTerm = 1.0;
    BiquadCoefficients coefficients;
    Parameter* gainParameter = nullptr;
    Parameter* widthParameter = nullptr;
};
