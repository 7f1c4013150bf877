/*
 * Derives the stage's coefficients from the rate, clears its state and runs its own block
 * processing. The square of the input passes a DC blocker, a soft limit and a smoother, is added
 * to the input, and the sum is DC-blocked again.
 */
#include "SaturationKernel.h"

#include <cmath>
#include <initializer_list>

void SaturationKernel::setRate(double sampleRate) noexcept
{
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (! (sampleRate > 0.0 && std::isfinite(sampleRate)))
        return;

    rate = sampleRate;
    const double r = 1.0 / rate;
    drive.setStateWeight(441.0 * r);
    const double kE = 2205.0 * r;
    envelope.setWeights(kE, 1.0 - kE, 1.0, kE);
    envelope.resetPeak();
    squareBlocker.pole = StereoFrame(1.0 - 44.1 * r);
    sumBlocker.pole = StereoFrame(1.0 - 44.1 * r);
}

void SaturationKernel::reset() noexcept
{
    drive.reset();
    unusedCells.reset();
    envelope.reset();
    for (auto* blocker : { &squareBlocker, &sumBlocker })
    {
        blocker->previousInput = StereoFrame();
        blocker->output = StereoFrame();
    }
}

void SaturationKernel::process(StereoFrame* frames, int numFrames, int type, double mix) noexcept
{
    if (type == 0 || type == 3 || mix == 0.0 || numFrames <= 0)
        return;

    // Without a rate the smoother follows at once instead of dividing by zero.
    const double k = (type == 1 && rate > 0.0) ? 4410.0 / rate : 1.0;
    const StereoFrame kFrame(k), keep(1.0 - k);
    // The fifth power makes low settings subtle: mix 0.5 gives 0.03125.
    const StereoFrame g(mix * mix * mix * mix * mix);
    // The same state cell that saturate advances, so the two transfers are not independent on one
    // kernel.
    StereoFrame& smoothed = drive.state;

    for (int i = 0; i < numFrames; ++i)
    {
        const StereoFrame x = frames[i];
        const StereoFrame h = squareBlocker.step(x * x);
        const StereoFrame z = g * h;
        // z / (|z| + 1) stays within -1 and 1: z = 3 gives 0.75.
        smoothed = keep * smoothed + kFrame * z / (abs(z) + StereoFrame(1.0));
        frames[i] = sumBlocker.step(x + smoothed);
    }
}
