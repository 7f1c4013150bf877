#pragma once

#include "BiquadPeakEQCoeffs.h"
#include "StereoFrame.h"

// Direct-form-I memory of a biquad shared by several bands, with a cache of w0, A and the Q term that
// glides towards the selected band's values (weight 44.1 / fs per frame), so that switching bands
// changes the filter smoothly while the band type switches at once.
class BiquadState
{
public:
    StereoFrame x0, x1, x2, y0, y1, y2;

    // kG = 44.1 / fs; a rate that is not positive and finite keeps the previous weight.
    void setGlideRate(double sampleRate) noexcept;
    double getGlideWeight() const noexcept { return glideWeight; }

    // Clears the memory; the cache restarts from the next band's exact values.
    void reset() noexcept;

    bool hasCache() const noexcept { return cacheSet; }
    double getCachedW0() const noexcept { return cachedW0; }
    double getCachedAmplitude() const noexcept { return cachedAmplitude; }
    double getCachedQTerm() const noexcept { return cachedQTerm; }
    const BiquadCoefficients& getCoefficients() const noexcept { return coefficients; }

    // One frame through the band, gliding the cache first.
    StereoFrame process(StereoFrame v, const BiquadPeakEQCoeffs& band) noexcept
    {
        updateCoefficients(band);
        const StereoFrame y = filter(v, coefficients, x1, x2, y1, y2);
        x0 = v;
        y0 = y;
        return y;
    }

    // y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2, then the memory shifts.
    static StereoFrame filter(StereoFrame x, const BiquadCoefficients& c, StereoFrame& x1, StereoFrame& x2,
                              StereoFrame& y1, StereoFrame& y2) noexcept
    {
        const StereoFrame y = StereoFrame(c.b0) * x + StereoFrame(c.b1) * x1 + StereoFrame(c.b2) * x2
                              - StereoFrame(c.a1) * y1 - StereoFrame(c.a2) * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

    // A band of its own over a block: memory x1, x2, y1, y2 in cells[0 .. 3], read before the first frame
    // and written back after the last. No frames leave everything unchanged.
    static void processBlock(StereoFrame* frames, int numFrames, const BiquadCoefficients& c,
                             StereoFrame* cells) noexcept;

private:
    void updateCoefficients(const BiquadPeakEQCoeffs& band) noexcept;

    double glideWeight = 1.0;
    double glideComplement = 0.0;
    double cachedW0 = 0.0, cachedAmplitude = 1.0, cachedQTerm = 1.0;
    bool cacheSet = false;
    BiquadCoefficients coefficients;
};
