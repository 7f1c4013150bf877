#pragma once

#include "StereoFrameBuffer.h"

// A linear-phase FIR interpolator and decimator by an integer factor g, with one symmetric kernel of
// N taps (N odd). The interpolator computes only the non-zero products of each phase; the decimator computes
// only the kept output frames and folds the symmetric taps. Each delays by (N - 1) / 2 frames at the
// higher rate. Histories carry over from block to block, so blocks of any size give the same stream; a
// lane of a history that is not finite at the end of a block is cleared.
class PolyphaseFir
{
public:
    // Stores the kernel (taps times gain) and clears both histories. Allocates: message thread only.
    void setKernel(int numTaps, int factor, const double* taps, double gain);
    // Makes room for blocks of up to maxInputFrames frames at the lower rate, so that processing
    // such blocks never allocates.
    void reserve(int maxInputFrames);
    void clearHistories() noexcept;

    // out receives numInput * factor frames.
    void interpolate(const StereoFrame* input, int numInput, StereoFrame* out);
    // Appends numInput frames at the higher rate and writes numOutput frames; numOutput is limited
    // to numInput / factor so that nothing is read beyond the history.
    void decimate(const StereoFrame* input, int numInput, StereoFrame* out, int numOutput);

    int getFactor() const noexcept { return factor; }
    int getNumTaps() const noexcept { return numTaps; }
    int getPhaseLength() const noexcept { return phaseLength; }
    bool isEmpty() const noexcept { return numTaps == 0; }
    const StereoFrameBuffer& getInterpolationKernel() const noexcept { return interpolationKernel; }
    const StereoFrameBuffer& getDecimationKernel() const noexcept { return decimationKernel; }

private:
    // The last `keep` frames of the previous blocks followed by the current block.
    struct History
    {
        StereoFrameBuffer frames;
        int keep = 0;
        int lastCount = 0;

        void reset(int keepCount);
        // Moves the kept frames to the front and appends the block; returns the whole history.
        const StereoFrame* append(const StereoFrame* input, int numInput);
        // Zeroes a lane of the frames kept for the next block when it holds a NaN or an infinite value, so
        // that one bad sample leaves the filter with its block.
        void clearIfNotFinite() noexcept;
    };

    template <int groupSize>
    void interpolatePhaseGroup(const StereoFrame* window, int firstPhase, const StereoFrame* taps, StereoFrame* out) const noexcept;

    History interpolationHistory;
    History decimationHistory;
    int factor = 0;
    int numTaps = 0;
    StereoFrameBuffer interpolationKernel;
    StereoFrameBuffer decimationKernel;
    int phaseLength = 0;

    // The interpolation kernel rearranged for the inner loops, times the factor: phase 0's taps
    // k[m g] for m = 0 .. P, then phases 1 .. g - 1 in groups, tap m of every phase of a group side
    // by side.
    StereoFrameBuffer phaseZeroTaps;
    StereoFrameBuffer groupedPhaseTaps;
};

// Windowed-sinc low-pass of numTaps (odd) taps: the ideal low-pass sin(k pi B / fs) / (k pi), cutoff
// B / 2, under a Kaiser window of the given beta; symmetric about its centre tap, not normalised.
void designKaiserLowpass(double* taps, int numTaps, double bandwidth, double sampleRate, double beta);

// The zeroth-order modified Bessel function by its power series, to a relative 1e-6.
double besselI0(double x);
