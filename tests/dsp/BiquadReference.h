#pragma once

#include <cmath>
#include <complex>

// Expected band responses, independent of the coefficient code: the cookbook filters are the bilinear
// transforms (prewarped at the band frequency) of these analog prototypes, so the digital response at
// frequency f is the prototype's at s = j tan(pi f / fs) / tan(pi f0 / fs).
namespace biquadreference
{
constexpr double pi = 3.14159265358979323846;

// type as in the band: 0 peak, 1 low shelf, 2 high shelf, 3 band pass, 4 low pass, 5 high pass, 6 notch, 7 gain.
// gainDb as set on the band; q the band's Q (for the shelves the slope rule turns it into S).
inline double magnitude(int type, double gainDb, double f0, double q, double f, double fs)
{
    const std::complex<double> s(0.0, std::tan(pi * f / fs) / std::tan(pi * f0 / fs));
    const double a = std::pow(10.0, gainDb / 40.0);
    std::complex<double> h;
    switch (type)
    {
        case 0: h = (s * s + s * (a / q) + 1.0) / (s * s + s / (a * q) + 1.0); break;
        case 1:
        case 2:
        {
            const double slope = q <= 1.0 ? q : 1.0 + 0.1 * std::sqrt(0.01 * q);
            const double invQ = std::sqrt((a + 1.0 / a) * (1.0 / slope - 1.0) + 2.0);
            const double m = std::sqrt(a) * invQ;
            if (type == 1)
                h = a * (s * s + m * s + a) / (a * s * s + m * s + 1.0);
            else
                h = a * (a * s * s + m * s + 1.0) / (s * s + m * s + a);
            break;
        }
        case 3: h = (s / q) / (s * s + s / q + 1.0); break;
        case 4: h = 1.0 / (s * s + s / q + 1.0); break;
        case 5: h = (s * s) / (s * s + s / q + 1.0); break;
        case 6: h = (s * s + 1.0) / (s * s + s / q + 1.0); break;
        default: return std::pow(10.0, gainDb / 20.0);
    }
    return std::abs(h);
}
} // namespace biquadreference
