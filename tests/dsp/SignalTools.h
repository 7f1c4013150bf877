#pragma once

#include "StereoFrame.h"

#include <cmath>
#include <complex>
#include <random>
#include <vector>

// Measuring helpers shared by the filter tests: the expected values are computed here, independently
// of the code under test.
namespace signaltools
{
constexpr double pi = 3.14159265358979323846;

inline double toDb(double gain) { return 20.0 * std::log10(std::max(gain, 1e-300)); }

// Amplitude of the tone at `frequency` (cycles per sample) in x[start .. start + count), by projecting
// onto its sine and cosine.
inline double toneAmplitude(const std::vector<double>& x, double frequency, size_t start, size_t count)
{
    double s = 0.0, c = 0.0, ss = 0.0, cc = 0.0, sc = 0.0;
    for (size_t n = start; n < start + count; ++n)
    {
        const double ph = 2.0 * pi * frequency * (double) n;
        const double sn = std::sin(ph), cs = std::cos(ph);
        s += x[n] * sn;
        c += x[n] * cs;
        ss += sn * sn;
        cc += cs * cs;
        sc += sn * cs;
    }
    // Solve the 2x2 normal equations so that short windows are exact too.
    const double det = ss * cc - sc * sc;
    const double a = (s * cc - c * sc) / det;
    const double b = (c * ss - s * sc) / det;
    return std::sqrt(a * a + b * b);
}

// Amplitude of a weak tone at `frequency` next to strong ones elsewhere: a Hann-windowed transform,
// whose leakage from tones many bins away is negligible.
inline double windowedToneAmplitude(const std::vector<double>& x, double frequency, size_t start, size_t count)
{
    std::complex<double> sum = 0.0;
    double weights = 0.0;
    for (size_t n = 0; n < count; ++n)
    {
        const double w = 0.5 - 0.5 * std::cos(2.0 * pi * (double) n / (double) count);
        sum += w * x[start + n] * std::polar(1.0, -2.0 * pi * frequency * (double) n);
        weights += w;
    }
    return 2.0 * std::abs(sum) / weights;
}

// Frequency response of an impulse response at `frequency` (cycles per sample).
inline std::complex<double> responseAt(const std::vector<double>& h, double frequency)
{
    std::complex<double> sum = 0.0;
    for (size_t n = 0; n < h.size(); ++n)
        sum += h[n] * std::polar(1.0, -2.0 * pi * frequency * (double) n);
    return sum;
}

inline std::vector<double> sine(size_t length, double frequency, double amplitude = 1.0, double phase = 0.0)
{
    std::vector<double> x(length);
    for (size_t n = 0; n < length; ++n)
        x[n] = amplitude * std::sin(2.0 * pi * frequency * (double) n + phase);
    return x;
}

inline std::vector<double> noise(size_t length, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<double> x(length);
    for (auto& v : x)
        v = dist(rng);
    return x;
}

// Frames from two channels: left goes to lane 1, right to lane 0.
inline std::vector<StereoFrame> frames(const std::vector<double>& left, const std::vector<double>& right)
{
    std::vector<StereoFrame> f(left.size());
    for (size_t n = 0; n < f.size(); ++n)
        f[n] = StereoFrame::fromLeftRight(left[n], right[n]);
    return f;
}

template <typename Frames>
std::vector<double> lane(const Frames& f, int which, size_t count)
{
    std::vector<double> x(count);
    for (size_t n = 0; n < count; ++n)
        x[n] = which == 0 ? f[(int) n].lane0() : f[(int) n].lane1();
    return x;
}
} // namespace signaltools
