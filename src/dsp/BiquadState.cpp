/*
 * Runs frames through a biquad in two ways. process keeps its memory in the object and eases w0,
 * amplitude and Q term towards the given band, while the static processBlock uses fixed
 * coefficients and memory owned by the caller.
 */
#include "BiquadState.h"

#include <cmath>

void BiquadState::setGlideRate(double sampleRate) noexcept
{
    if (! (sampleRate > 0.0 && std::isfinite(sampleRate)))
        return;
    // At 44100 Hz the weight is 0.001, so each frame closes a thousandth of the remaining gap.
    glideWeight = 44.1 / sampleRate;
    glideComplement = 1.0 - glideWeight;
}

void BiquadState::reset() noexcept
{
    x0 = x1 = x2 = y0 = y1 = y2 = StereoFrame();
    cacheSet = false;
}

void BiquadState::updateCoefficients(const BiquadPeakEQCoeffs& band) noexcept
{
    const double w0 = band.getW0(), a = band.getAmplitude(), m = band.getQTerm();
    if (cacheSet
        && (std::abs(cachedW0 - w0) > 1e-8 || std::abs(cachedAmplitude - a) > 1e-8 || std::abs(cachedQTerm - m) > 1e-8))
    {
        cachedW0 = glideWeight * w0 + glideComplement * cachedW0;
        cachedAmplitude = glideWeight * a + glideComplement * cachedAmplitude;
        cachedQTerm = glideWeight * m + glideComplement * cachedQTerm;
        // A refused result leaves the previous coefficients in use.
        BiquadPeakEQCoeffs::computeCoefficients(band.getType(), cachedW0, cachedAmplitude, cachedQTerm, coefficients);
        return;
    }
    // On the first frame, or once within 1e-8, the exact values are taken along with the band's
    // finished coefficients, which ends the glide without more trigonometry.
    cachedW0 = w0;
    cachedAmplitude = a;
    cachedQTerm = m;
    cacheSet = true;
    coefficients = band.getCoefficients();
}

void BiquadState::processBlock(StereoFrame* frames, int numFrames, const BiquadCoefficients& c,
                               StereoFrame* cells) noexcept
{
    if (numFrames <= 0)
        return;
    StereoFrame m1 = cells[0], m2 = cells[1], n1 = cells[2], n2 = cells[3];
    for (int i = 0; i < numFrames; ++i)
        frames[i] = filter(frames[i], c, m1, m2, n1, n2);
    cells[0] = m1;
    cells[1] = m2;
    cells[2] = n1;
    cells[3] = n2;
}
