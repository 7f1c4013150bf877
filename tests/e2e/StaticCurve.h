#pragma once

#include <cmath>

// The strip's settled gain for a constant input level x at the given threshold (dB) and ratio (the share of
// the level above the threshold that is removed), with knee 0, link 1 and instant attack and release, from its
// definition: the detector hears y = 0.5 x/T + 0.25 g x/T + 0.25 g x (feed-forward plus the fed-back gain and
// output), the hard knee starts at 0.99 and bends towards the threshold, and the gain removes the share
// `ratio` of the level above it in dB. g appears on both sides; g minus the gain it implies grows with g, so
// halving the interval finds it.
inline double settledGain(double x, double thresholdDb, double ratio)
{
    const double T = std::pow(10.0, thresholdDb / 20.0), ks = 0.99;
    auto overDb = [&](double lvl) {
        if (lvl <= ks)
            return 0.0;
        const double t = (lvl - ks) / (1.0 - ks);
        return 20.0 * std::log10(lvl / (ks + (1.0 - ks) * t / (1.0 + t)));
    };
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 100; ++i)
    {
        const double g = 0.5 * (lo + hi);
        const double lvl = x * (0.5 / T + 0.25 * g / T + 0.25 * g);
        (g > std::pow(10.0, -ratio * overDb(lvl) / 20.0) ? hi : lo) = g;
    }
    return 0.5 * (lo + hi);
}
