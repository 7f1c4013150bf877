/*
 * Derives the weights that step uses from the stored rate, attack and release, so the settings may
 * arrive in any order and each setter refreshes what depends on it.
 */
#include "GainSmoother.h"

#include <cmath>

double GainSmoother::softLimit(double c) noexcept
{
    return softLimit(StereoFrame(c)).lane0();
}

// At 48 kHz, 0.033 s spans 1584 frames and gives a weight of about 0.00063. The 1e-20 keeps the
// divisor above zero at rate 0.
double GainSmoother::weightFor(double seconds, double sampleRate) noexcept
{
    return 1.0 - std::exp(-1.0 / (seconds * sampleRate + 1e-20));
}

double GainSmoother::attackWeightFor(double value, double sampleRate) noexcept
{
    return weightFor(0.5 * value + 0.033, sampleRate);
}

double GainSmoother::releaseWeightFor(double value, double sampleRate) noexcept
{
    return weightFor(10.0 * value + 0.033, sampleRate);
}

void GainSmoother::setRate(double sampleRate) noexcept
{
    rate = (sampleRate > 0.0 && std::isfinite(sampleRate)) ? sampleRate : 0.0;
    crest = StereoFrame();
    decisionCopy = StereoFrame();
    // At rate 0 the raw weight of 1 is limited to 2^(-1/8), about 0.917, which equals
    // crestFallWeight.
    crestRiseWeight = softLimit(weightFor(0.05, rate));
    attackWeight = attackWeightFor(attack, rate);
    releaseWeight = releaseWeightFor(release, rate);
}

void GainSmoother::setAttack(double value) noexcept
{
    attack = value;
    attackWeight = attackWeightFor(attack, rate);
}

void GainSmoother::setRelease(double value) noexcept
{
    release = value;
    releaseWeight = releaseWeightFor(release, rate);
}

void GainSmoother::reset() noexcept
{
    reduction = StereoFrame();
    decisionCopy = StereoFrame();
    crest = StereoFrame();
}
