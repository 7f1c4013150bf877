#pragma once

#include "StereoFrame.h"

// An energy follower with a held peak, giving the crest ratio sqrt(energy) / sqrt(peak) per lane.
// energy <- stateWeight * energy + inputWeight * e;
// peak   <- c * e + (1 - c) * peak, c = riseWeight where e > peak, else fallWeight.
struct EnvelopeFollower
{
    StereoFrame stateWeight { 0.5 };
    StereoFrame inputWeight { 0.5 };
    StereoFrame energy;
    StereoFrame peak;
    StereoFrame riseWeight { 1.0 };
    StereoFrame fallWeight { 0.5 };

    void setWeights(double energyStateWeight, double energyInputWeight, double peakRiseWeight,
                    double peakFallWeight) noexcept;
    void resetPeak() noexcept { peak = StereoFrame(); }
    // Clears energy and peak; the weights stay.
    void reset() noexcept;

    // Feeds one energy value; answers the crest ratio, 0 in lanes whose sqrt(peak) is 0.
    StereoFrame step(StereoFrame e) noexcept
    {
        energy = stateWeight * energy + inputWeight * e;
        const StereoFrame c = select(greaterThan(e, peak), riseWeight, fallWeight);
        peak = c * e + (StereoFrame(1.0) - c) * peak;
        const StereoFrame rootPeak = sqrt(peak);
        return select(equalTo(rootPeak, StereoFrame::zero()), StereoFrame::zero(), sqrt(energy) / rootPeak);
    }
};
