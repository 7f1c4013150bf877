#pragma once

#include "BiquadPeakEQCoeffs.h"
#include "BiquadState.h"
#include "EnvelopeFollower.h"
#include "GainSmoother.h"
#include "MeterPeakCell.h"
#include "SaturationKernel.h"

// The parameter values the strip reads once per block.
struct BrevaltoBlockParameters
{
    double threshold = 1.0;   // linear gain T
    double ratio = 0.0;       // fraction of the over-threshold dB removed
    double link = 0.8;
    double mix = 1.0;
    double knee = 0.1;
    double makeup = 1.0;      // linear gain
    double highpass = 0.0;    // Hz
    double saturation = 1.0;
    bool scListen = false;
    bool ecoMode = false;
    double revision = 0.0;
    bool midSide = false;
    double headroom = 1.0e5;  // linear gain H
    double noiseGain = 1.0e-4;
};

// The channel strip's sample processing and its coefficient records: noise floor, two-stage saturation,
// mid/side, feed-forward/feedback detector with side-chain high-pass and voicing filter, stereo link,
// crest-dependent smoothing, soft knee, make-up and parallel mix. Both lanes are computed together.
class BrevaltoKernel
{
public:
    static constexpr int numStateCells = 9;
    enum Cell { compressedCell = 0, gainCell = 1, highpassCell = 5, noiseCell = 7 };
    enum Voicing { classic = 0, flat = 1, dark = 2, soft = 3 };

    GainSmoother smoother;
    SaturationKernel saturation[4]; // 0 and 1 for the main signal, 2 and 3 for the side chain
    EnvelopeFollower detector;
    BiquadPeakEQCoeffs voicingBands[3]; // classic (low pass), dark (high shelf), soft (peak)
    BiquadState voicing;

    // Where the strip raises its meters' peaks; null cells are not metered.
    MeterPeakCell* inputMeter = nullptr;
    MeterPeakCell* reductionMeter = nullptr;

    BrevaltoKernel();

    // Everything that follows the oversampled rate: detector weights (held peak cleared), the smoother's
    // rate and weights, the saturation stages, the voicing glide and bands. Rates that are not positive and
    // finite keep the coefficients that divide by the rate; the strip's own weights take their values at 0.
    void setRate(double sampleRate);
    double getRate() const noexcept { return fs; }
    void setAttack(double attack) noexcept { smoother.setAttack(attack); }
    void setRelease(double release) noexcept { smoother.setRelease(release); }

    // exp(-1 / (0.001 fs + 1e-20)): the detector's input weight.
    static double detectorInputWeight(double sampleRate) noexcept;

    // Zeroes the nine cells and seeds the noise cell.
    static void clearCells(StereoFrame* cells) noexcept;
    // Clears the states of every record (detector, smoother, saturation stages, voicing filter); the
    // coefficients stay.
    void resetRecords() noexcept;
    // Both: the cells and every record's state.
    void clearState(StereoFrame* cells) noexcept
    {
        clearCells(cells);
        resetRecords();
    }

    // Clears, in each lane that holds a NaN or an infinite value anywhere in the cells or records, that
    // lane of every cell and record state (the noise cell takes its seed again); finite lanes stay.
    void clearNonFiniteLanes(StereoFrame* cells) noexcept;

    // Processes the frames in place with the nine state cells. sideChain, when not null and at least
    // numFrames long, feeds the detector in place of the main signal. After the block, state lanes that
    // are not finite (a NaN or infinite input) are cleared, so that the next block is finite again.
    void process(StereoFrame* frames, int numFrames, StereoFrame* cells, const StereoFrame* sideChain,
                 int numSideChainFrames, const BrevaltoBlockParameters& p) noexcept;

    // The band a voicing choice runs through, or null for none.
    const BiquadPeakEQCoeffs* bandFor(int revision) const noexcept;

private:
    // Calls visit on every cell and on every state frame of the records (not on their coefficients).
    template <typename Visit>
    void visitState(StereoFrame* cells, Visit&& visit) noexcept;

    double fs = 0.0;
};
