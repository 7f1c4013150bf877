#pragma once

#include "LaneMath.h"

#include <initializer_list>

// The state of one 2x half-band stage: two branches of five first-order allpass sections in z^2,
// each with its previous input and the previous output of every section.
// H(z) = 1/2 (A(z^2) + z^-1 B(z^2)): flat below 0.245 of the higher rate, 3 dB down at 0.25 and
// strongly attenuated above 0.255. Both stages run each branch at the lower of their two rates.
struct HalfBandState
{
    static constexpr int numSections = 5;
    static const double coefficientsA[numSections];
    static const double coefficientsB[numSections];

    struct Branch
    {
        StereoFrame previousInput;
        StereoFrame previousOutput[numSections];
    };

    Branch a, b;

    void clear() noexcept { *this = HalfBandState(); }

    // A lane that met a NaN or an infinite sample would carry it for good: that lane's memory starts again
    // from zero. Finite lanes are left alone.
    void clearIfNotFinite() noexcept
    {
        lanemath::FiniteCheck check;
        for (const Branch* branch : { &a, &b })
        {
            check.add(branch->previousInput);
            check.add(branch->previousOutput, numSections);
        }
        if (check.allFinite())
            return;
        const StereoFrame bad = check.badLanes();
        for (Branch* branch : { &a, &b })
        {
            lanemath::clearLanes(branch->previousInput, bad);
            for (auto& y : branch->previousOutput)
                lanemath::clearLanes(y, bad);
        }
    }
};

// Doubles the rate: src[n] gives dst[2n] (branch A) and dst[2n + 1] (branch B).
void halfBandUpsample(const StereoFrame* src, int numSourceFrames, StereoFrame* dst, HalfBandState& state) noexcept;

// Halves the rate: dst[n] = 1/2 (A(src[2n]) + B of the previous odd frame), for n < numDestFrames.
void halfBandDownsample(const StereoFrame* src, StereoFrame* dst, int numDestFrames, HalfBandState& state) noexcept;
