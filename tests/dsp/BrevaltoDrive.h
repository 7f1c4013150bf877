#pragma once

#include "Brevalto.h"
#include "dsp/ElementTestTools.h"

#include <cmath>
#include <vector>

// Helpers for driving the channel strip through its engine.
namespace brevaltodrive
{
using elementtest::Signal;

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

inline void set(Parameter& p, double value) { p.setValue(nullptr, {}, true, value); }

// A strip prepared at the rate with the given oversampling (ratio stages 0..6 for x1..x64).
inline void prepare(Brevalto& strip, double rate, int blockSize, int ratioStages = 0,
                    int filterType = MultiOverSampler::polyphase)
{
    elementtest::setOverSampling(strip.getRealtimeOverSampler(), ratioStages, filterType);
    strip.prepareToPlay(rate, blockSize);
}

// Four channels: a left/right pair and a side-chain pair.
inline Signal testSignal(size_t n, double fs)
{
    Signal s(4, std::vector<float>(n));
    for (size_t i = 0; i < n; ++i)
    {
        const double t = (double) i / fs;
        const double envelope = i < n / 2 ? 1.0 : 0.15; // a drop, so that release acts too
        s[0][i] = (float) (envelope * 0.6 * std::sin(2.0 * 3.14159265358979323846 * 440.0 * t));
        s[1][i] = (float) (envelope * 0.35 * std::sin(2.0 * 3.14159265358979323846 * 1370.0 * t + 1.0));
        s[2][i] = (float) (0.8 * std::sin(2.0 * 3.14159265358979323846 * 90.0 * t));
        s[3][i] = (float) (0.5 * std::sin(2.0 * 3.14159265358979323846 * 3100.0 * t + 0.3));
    }
    return s;
}
} // namespace brevaltodrive
