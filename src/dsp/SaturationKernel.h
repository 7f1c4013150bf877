#pragma once

#include "EnvelopeFollower.h"
#include "LaneMath.h"
#include "OnePoleCells.h"

// [7/6] Pade approximant of tanh: v (135135 + 17325 v^2 + 378 v^4 + v^6) / (135135 + 62370 v^2 + 3150 v^4 + 28 v^6).
inline StereoFrame padeTanh7(StereoFrame v) noexcept
{
    const StereoFrame v2 = v * v;
    const StereoFrame v4 = v2 * v2;
    const StereoFrame v6 = v4 * v2;
    const StereoFrame numerator = StereoFrame(135135.0) + StereoFrame(17325.0) * v2 + StereoFrame(378.0) * v4 + v6;
    const StereoFrame denominator = StereoFrame(135135.0) + StereoFrame(62370.0) * v2 + StereoFrame(3150.0) * v4
                                    + StereoFrame(28.0) * v6;
    return v * numerator / denominator;
}

// First-order DC blocker cells: y <- pole * y + (x - previousInput).
struct DcBlockerCells
{
    StereoFrame previousInput;
    StereoFrame output;
    StereoFrame pole;

    StereoFrame step(StereoFrame x) noexcept
    {
        output = pole * output + (x - previousInput);
        previousInput = x;
        return output;
    }
};

// The coefficient and state records of one saturation stage with its two transfers: the strip's
// saturate step (a drive-dependent soft clip scaled by the crest of the cross-fed signal) and the
// stage's own processing (a smoothed, soft-limited, DC-free square added to the signal).
class SaturationKernel
{
public:
    OnePoleCells drive;      // cell 0 the state weight kD, cell 1 the input weight, cell 2 the drive (or smoother) state
    OnePoleCells unusedCells; // kept for the stage's layout, read by nothing
    EnvelopeFollower envelope;
    DcBlockerCells squareBlocker;
    DcBlockerCells sumBlocker;

    // Derives the coefficients for the rate (kD = 441 / fs, kE = 2205 / fs, pole 1 - 44.1 / fs) and clears
    // the held peak. A rate that is not positive and finite keeps the previous coefficients.
    void setRate(double sampleRate) noexcept;
    double getRate() const noexcept { return rate; }

    // Clears every state (drive, energy, held peak, DC blockers); the coefficients stay.
    void reset() noexcept;

    // The strip's step on one frame u (both lanes are cross-fed).
    StereoFrame saturate(StereoFrame u) noexcept
    {
        const StereoFrame m = (StereoFrame(1.0) - StereoFrame(0.8)) * u + StereoFrame(0.8) * u.swapped();
        const StereoFrame a = abs(m);
        const StereoFrame d = drive.step(StereoFrame(10.0) * a);
        const StereoFrame k = select(greaterThan(u, StereoFrame::zero()),
                                     StereoFrame(250.0) / (StereoFrame(250.0) * d + StereoFrame(1.0)),
                                     StereoFrame(1.0));
        const StereoFrame level = a + StereoFrame(1e-200);
        const StereoFrame rho = envelope.step(level * level);

        // Where the cross-fed level collapses while u does not, rho nears 0 and k / rho would crush u;
        // |u| / sqrt(peak) bounds the scale so that the clip input stays within k times the held level.
        const StereoFrame bound = abs(u) / sqrt(envelope.peak);
        const StereoFrame scale = k / max(bound, rho);
        const StereoFrame result = padeTanh7(u * scale) / scale;
        return select(lanemath::finiteMask(result), result, u);
    }

    // The stage's own processing, in place. type 0 and 3 or mix 0 leave the frames untouched;
    // type 1 smooths with 4410 / fs, every other type follows at once.
    void process(StereoFrame* frames, int numFrames, int type, double mix) noexcept;

private:
    double rate = 0.0;
};
