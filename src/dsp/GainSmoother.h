#pragma once

#include "StereoFrame.h"

// The strip's program-dependent smoothing of the over-threshold level: a crest follower P steers how fast
// the smoothed reduction R follows, with attack and release weights chosen per lane.
class GainSmoother
{
public:
    static constexpr double crestOffset = 0.0069075045629641; // 1 - 2^(-1/100)
    static constexpr double crestFallWeight = 0.9170040432046712; // 2^(-1/8)

    StereoFrame reduction;      // R, in dB
    StereoFrame decisionCopy;   // L, R of the previous frame, decides attack or release
    StereoFrame crest;          // P

    // c / (1 + c^8)^(1/8), computed as the eighth root of c^8 / (c^8 + 1) by three square roots.
    static double softLimit(double c) noexcept;
    static StereoFrame softLimit(StereoFrame c) noexcept
    {
        const StereoFrame c2 = c * c;
        const StereoFrame c4 = c2 * c2;
        const StereoFrame c8 = c4 * c4;
        return sqrt(sqrt(sqrt(c8 / (c8 + StereoFrame(1.0)))));
    }

    // 1 - exp(-1 / (seconds * fs + 1e-20)): the weight of a one-pole follower with that time constant.
    static double weightFor(double seconds, double sampleRate) noexcept;
    static double attackWeightFor(double attack, double sampleRate) noexcept;   // 0.033 s .. 0.533 s
    static double releaseWeightFor(double release, double sampleRate) noexcept; // 0.033 s .. 10.033 s

    // Stores the rate, clears P and L and derives every weight. A rate that is not positive and finite
    // counts as 0 (every weight then becomes 1, as the formulas give at 0).
    void setRate(double sampleRate) noexcept;
    void setAttack(double attack) noexcept;
    void setRelease(double release) noexcept;
    // Clears R, L and P; the weights stay.
    void reset() noexcept;

    double getRate() const noexcept { return rate; }
    double getAttackWeight() const noexcept { return attackWeight; }
    double getReleaseWeight() const noexcept { return releaseWeight; }
    double getCrestRiseWeight() const noexcept { return crestRiseWeight; }

    // One frame: the over-threshold amount in dB and the detector's crest ratio rho; answers R.
    StereoFrame step(StereoFrame over, StereoFrame rho) noexcept
    {
        const StereoFrame one(1.0);
        const StereoFrame rho2 = rho * rho;
        const StereoFrame q = rho2 * rho2;
        const StereoFrame cp = select(lessOrEqual(q, crest), StereoFrame(crestFallWeight), StereoFrame(crestRiseWeight));
        crest = cp * q + (one - cp) * crest;

        const StereoFrame base = select(lessOrEqual(over, decisionCopy), StereoFrame(releaseWeight),
                                        StereoFrame(attackWeight));
        const StereoFrame divisor = rho * crest + StereoFrame(crestOffset);
        const StereoFrame c = softLimit(select(equalTo(divisor, StereoFrame::zero()), StereoFrame::zero(),
                                               base / divisor));
        reduction = c * over + (one - c) * reduction;
        decisionCopy = reduction;
        return reduction;
    }

private:
    double attack = 0.0, release = 0.0, rate = 0.0;
    double attackWeight = 1.0, releaseWeight = 1.0;
    double crestRiseWeight = crestFallWeight;
};
