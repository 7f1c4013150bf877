/*
 * Derives one band's filter coefficients from its type, gain, frequency and Q. The setters store
 * their inputs and run recalculateCoefficients, which prepares w0, an amplitude and a Q term and
 * hands them to the static computeCoefficients. Results are published together or not at all, so
 * the getters keep giving the last finite set after bad input. BiquadState reads those three
 * intermediate values to glide between bands and calls computeCoefficients itself.
 */
#include "BiquadPeakEQCoeffs.h"

#include "Parameter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;
}

BiquadPeakEQCoeffs::BiquadPeakEQCoeffs()
{
    recalculateCoefficients();
}

void BiquadPeakEQCoeffs::setSampleRate(double sampleRate)
{
    if (! (sampleRate > 0.0 && std::isfinite(sampleRate)))
        return;
    fs = sampleRate;
    recalculateCoefficients();
}

void BiquadPeakEQCoeffs::setBand(int newType, double newGainDb, double frequencyHz, double newQ)
{
    type = newType;
    gainDb = newGainDb;
    frequency = frequencyHz;
    q = newQ;
    recalculateCoefficients();
}

void BiquadPeakEQCoeffs::setInteractionParameters(Parameter* gainOfBand, Parameter* widthOfBand)
{
    gainParameter = gainOfBand;
    widthParameter = widthOfBand;
}

void BiquadPeakEQCoeffs::beginParameterInteraction(Parameter* parameter, const juce::MouseEvent&)
{
    if (parameter == nullptr)
        return;
    // The partner is snapshotted, not the parameter being dragged.
    if (parameter == gainParameter && widthParameter != nullptr)
        widthParameter->snapshotNormalisedValue();
    else if (parameter == widthParameter && gainParameter != nullptr)
        gainParameter->snapshotNormalisedValue();
}

float BiquadPeakEQCoeffs::recalculate(Parameter*, float derived)
{
    // The arguments play no part in the coefficients, which come from the values last given to
    // setBand; derived goes back untouched.
    recalculateCoefficients();
    return derived;
}

void BiquadPeakEQCoeffs::recalculateCoefficients()
{
    // At the initial rate of 1000 the default 632 Hz is held to 450 Hz, so w0 is 0.9 pi and stays
    // below Nyquist.
    const double newW0 = twoPi * std::min(frequency, maxFrequencyRatio * fs) / fs;
    double newAmplitude = amplitude;
    double newQTerm = q;

    // The pure gain uses 10^(dB/20), but peak and shelf formulas apply the amplitude twice, so
    // they take its square root, 10^(dB/40): 6 dB gives about 1.995 here and 1.413 below. Other
    // types keep the previous amplitude, which their formulas do not use.
    if (type == gain)
        newAmplitude = std::pow(10.0, 0.05 * gainDb);
    else if (type == peak || type == lowShelf || type == highShelf)
        newAmplitude = std::pow(10.0, 0.025 * gainDb);

    if (type == lowShelf || type == highShelf)
    {
        // Above 1 the slope grows very slowly: a Q of 4 gives 1.02 and a Q of 100 gives 1.1.
        const double slope = q <= 1.0 ? q : 1.0 + 0.1 * std::sqrt(0.01 * q);
        const double a = newAmplitude;
        // At 0 dB with slope 1 this is sqrt(2). A negative radicand gives NaN, which the check
        // below rejects.
        newQTerm = std::sqrt((a * a + 1.0) / slope - (a - 1.0) * (a - 1.0));
    }

    BiquadCoefficients c;
    if (! std::isfinite(newW0) || ! std::isfinite(newAmplitude) || ! std::isfinite(newQTerm)
        || ! computeCoefficients(type, newW0, newAmplitude, newQTerm, c))
        return;

    // Assigned after the last test, so w0, amplitude, Q term and coefficients always describe the
    // same filter.
    w0 = newW0;
    amplitude = newAmplitude;
    qTerm = newQTerm;
    coefficients = c;
}

bool BiquadPeakEQCoeffs::computeCoefficients(int bandType, double omega, double a, double m, BiquadCoefficients& out)
{
    const double cs = std::cos(omega);
    const double sn = std::sin(omega);
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a0 = 1.0, a1 = 0.0, a2 = 0.0;

    switch (bandType)
    {
        case peak:
        {
            // At 0 dB a is 1, so numerator and denominator are equal and the band is transparent.
            const double alpha = sn / (2.0 * m);
            b0 = 1.0 + alpha * a;
            b1 = -2.0 * cs;
            b2 = 1.0 - alpha * a;
            a0 = 1.0 + alpha / a;
            a1 = -2.0 * cs;
            a2 = 1.0 - alpha / a;
            break;
        }
        case lowShelf:
        {
            // For shelves m already contains the amplitude and slope, so it multiplies the sine
            // instead of dividing it as the Q does elsewhere.
            const double s = sn * m;
            b0 = a * ((a + 1.0) - (a - 1.0) * cs + s);
            b1 = 2.0 * a * ((a - 1.0) - (a + 1.0) * cs);
            b2 = a * ((a + 1.0) - (a - 1.0) * cs - s);
            a0 = (a + 1.0) + (a - 1.0) * cs + s;
            a1 = -2.0 * ((a - 1.0) + (a + 1.0) * cs);
            a2 = (a + 1.0) + (a - 1.0) * cs - s;
            break;
        }
        case highShelf:
        {
            const double s = sn * m;
            b0 = a * ((a + 1.0) + (a - 1.0) * cs + s);
            b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * cs);
            b2 = a * ((a + 1.0) + (a - 1.0) * cs - s);
            a0 = (a + 1.0) - (a - 1.0) * cs + s;
            a1 = 2.0 * ((a - 1.0) - (a + 1.0) * cs);
            a2 = (a + 1.0) - (a - 1.0) * cs - s;
            break;
        }
        case bandPass:
        case lowPass:
        case highPass:
        case notch:
        {
            // These four share one denominator and differ in the numerator alone; the amplitude is
            // ignored.
            const double alpha = sn / (2.0 * m);
            a0 = 1.0 + alpha;
            a1 = -2.0 * cs;
            a2 = 1.0 - alpha;
            if (bandType == bandPass)
            {
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
            }
            else if (bandType == lowPass)
            {
                b0 = 0.5 * (1.0 - cs);
                b1 = 1.0 - cs;
                b2 = 0.5 * (1.0 - cs);
            }
            else if (bandType == highPass)
            {
                b0 = 0.5 * (1.0 + cs);
                b1 = -(1.0 + cs);
                b2 = 0.5 * (1.0 + cs);
            }
            else
            {
                b0 = 1.0;
                b1 = -2.0 * cs;
                b2 = 1.0;
            }
            break;
        }
        case gain:
        {
            // A pure gain: b0 carries it, everything else (1 / a0 included) is 0.
            BiquadCoefficients g;
            g.invA0 = 0.0;
            g.b0 = a;
            if (! std::isfinite(a))
                return false;
            out = g;
            return true;
        }
        default:
            break; // an unknown type passes the signal unchanged
    }

    BiquadCoefficients c;
    c.invA0 = 1.0 / a0;
    c.a1 = a1 * c.invA0;
    c.a2 = a2 * c.invA0;
    c.b0 = b0 * c.invA0;
    c.b1 = b1 * c.invA0;
    c.b2 = b2 * c.invA0;
    // A Q of 0 makes alpha infinite and invA0 zero, and their product is NaN, so the result is
    // refused before out is touched.
    for (double v : { c.invA0, c.a1, c.a2, c.b0, c.b1, c.b2 })
        if (! std::isfinite(v))
            return false;
    out = c;
    return true;
}
