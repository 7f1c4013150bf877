/*
 * Spreads each given weight over both lanes and clears the running state separately, so new
 * weights leave the current energy and peak in place.
 */
#include "EnvelopeFollower.h"

void EnvelopeFollower::setWeights(double energyStateWeight, double energyInputWeight, double peakRiseWeight,
                                  double peakFallWeight) noexcept
{
    stateWeight = StereoFrame(energyStateWeight);
    inputWeight = StereoFrame(energyInputWeight);
    riseWeight = StereoFrame(peakRiseWeight);
    fallWeight = StereoFrame(peakFallWeight);
}

void EnvelopeFollower::reset() noexcept
{
    energy = StereoFrame();
    peak = StereoFrame();
}
