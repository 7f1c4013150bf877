/*
 * Changes the sample rate of a stereo stream by a whole factor with one symmetric FIR kernel, and
 * designs such kernels. setKernel comes first, since reserve and both directions use the sizes it
 * sets, and it lays out the taps in the order the interpolation loops read them. interpolate and
 * decimate each own a history: they append the block, slide a window over old and new frames, then
 * clear non-finite lanes from what the next block will read.
 */
#include "PolyphaseFir.h"

#include "LaneMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Starts from keep frames of silence; lastCount 0 tells the next append that the kept frames
// already lie at the front.
void PolyphaseFir::History::reset(int keepCount)
{
    keep = keepCount;
    lastCount = 0;
    frames.setSize(keep);
    frames.clear();
}

const StereoFrame* PolyphaseFir::History::append(const StereoFrame* input, int numInput)
{
    // The frames to keep start lastCount frames in; the two ranges overlap whenever lastCount is
    // below keep, hence memmove.
    if (lastCount > 0)
        std::memmove(static_cast<void*>(frames.getData()), frames.getData() + lastCount, sizeof(StereoFrame) * (size_t) keep);
    frames.setSizeKeepingContent(keep + numInput);
    if (numInput > 0)
        std::memcpy(static_cast<void*>(frames.getData() + keep), input, sizeof(StereoFrame) * (size_t) numInput);
    lastCount = numInput;
    return frames.getData();
}

void PolyphaseFir::History::clearIfNotFinite() noexcept
{
    // These are the frames that the next append moves to the front.
    StereoFrame* kept = frames.getData() + lastCount;
    lanemath::FiniteCheck check;
    check.add(kept, keep);
    if (check.allFinite())
        return;
    const StereoFrame bad = check.badLanes();
    for (int i = 0; i < keep; ++i)
        lanemath::clearLanes(kept[i], bad);
}

namespace
{
// Phases 1 .. g - 1 are computed in groups of 8, then 4, 2 and 1, so that one window load serves
// several phases and their sums run side by side.
int groupSizeFor(int remainingPhases)
{
    return remainingPhases >= 8 ? 8 : remainingPhases >= 4 ? 4 : remainingPhases >= 2 ? 2 : 1;
}
} // namespace

void PolyphaseFir::setKernel(int newNumTaps, int newFactor, const double* taps, double gain)
{
    numTaps = std::max(newNumTaps, 1);
    factor = std::max(newFactor, 1);
    // (N - 1) / g: the N / g of a kernel of L g + 1 taps for every g above 1, and still inside the
    // kernel for g = 1.
    phaseLength = (numTaps - 1) / factor;

    interpolationKernel.setSize(numTaps);
    decimationKernel.setSize(numTaps);
    for (int k = 0; k < numTaps; ++k)
    {
        const StereoFrame tap(taps[k] * gain);
        interpolationKernel[k] = tap;
        decimationKernel[k] = tap;
    }

    // Only one in g frames of the upsampled stream is non-zero, which lowers the level by g; taps
    // times g restore it.
    const double g = (double) factor;
    const int P = phaseLength;
    phaseZeroTaps.setSize(P + 1);
    for (int m = 0; m <= P; ++m)
        phaseZeroTaps[m] = interpolationKernel[m * factor] * g;

    groupedPhaseTaps.setSize(std::max(0, (factor - 1) * P));
    int index = 0;
    for (int phase = 1; phase < factor;)
    {
        const int group = groupSizeFor(factor - phase);
        // A convolution pairs the oldest frame with the highest tap; symmetry lets the taps run
        // upwards instead. With 9 taps and factor 2, P is 4 and phase 1 gets taps 1, 3, 5 and 7.
        // This needs N - 1 to be a multiple of g.
        for (int m = 0; m < P; ++m)
            for (int j = 0; j < group; ++j)
                groupedPhaseTaps[index++] = interpolationKernel[(m + 1) * factor - (phase + j)] * g;
        phase += group;
    }

    interpolationHistory.reset(P);
    decimationHistory.reset(numTaps - 1);
}

void PolyphaseFir::reserve(int maxInputFrames)
{
    interpolationHistory.frames.reserve(interpolationHistory.keep + maxInputFrames);
    decimationHistory.frames.reserve(decimationHistory.keep + maxInputFrames * factor);
}

void PolyphaseFir::clearHistories() noexcept
{
    interpolationHistory.reset(interpolationHistory.keep);
    decimationHistory.reset(decimationHistory.keep);
}

// Loads each frame once and multiplies it by one tap per phase; the group's taps for frame m start
// at m * groupSize. The outputs are overwritten, not added to.
template <int groupSize>
void PolyphaseFir::interpolatePhaseGroup(const StereoFrame* window, int firstPhase, const StereoFrame* taps,
                                         StereoFrame* out) const noexcept
{
    // Fully unrolled over the group, so that the sums stay in registers.
    __m128d acc[groupSize];
#pragma GCC unroll 8
    for (int j = 0; j < groupSize; ++j)
        acc[j] = _mm_setzero_pd();
    for (int m = 0; m < phaseLength; ++m)
    {
        const __m128d x = window[m].v;
        const StereoFrame* t = taps + m * groupSize;
#pragma GCC unroll 8
        for (int j = 0; j < groupSize; ++j)
            acc[j] = _mm_add_pd(acc[j], _mm_mul_pd(x, t[j].v));
    }
#pragma GCC unroll 8
    for (int j = 0; j < groupSize; ++j)
        out[firstPhase + j].v = acc[j];
}

void PolyphaseFir::interpolate(const StereoFrame* input, int numInput, StereoFrame* out)
{
    const StereoFrame* hist = interpolationHistory.append(input, numInput);
    const int P = phaseLength;
    const StereoFrame* zeroTaps = phaseZeroTaps.getData();

    for (int n = 0; n < numInput; ++n)
    {
        StereoFrame* o = out + (size_t) n * (size_t) factor;

        // Phase 0 meets the taps k[m g], which are symmetric about m = P / 2.
        const StereoFrame* w0 = hist + n;
        __m128d acc0 = _mm_setzero_pd(), acc1 = _mm_setzero_pd();
        int m = 0;
        // Two mirrored pairs per pass. With P = 4 one pass covers frames 0, 1, 3 and 4 and leaves
        // the centre, 2; with P = 5 the pair 2 and 3 remains for the next loop.
        for (; m + 1 < P - (m + 1); m += 2)
        {
            acc0 = _mm_add_pd(acc0, _mm_mul_pd(zeroTaps[m].v, _mm_add_pd(w0[m].v, w0[P - m].v)));
            acc1 = _mm_add_pd(acc1, _mm_mul_pd(zeroTaps[m + 1].v, _mm_add_pd(w0[m + 1].v, w0[P - m - 1].v)));
        }
        for (; m < P - m; ++m)
            acc0 = _mm_add_pd(acc0, _mm_mul_pd(zeroTaps[m].v, _mm_add_pd(w0[m].v, w0[P - m].v)));
        if (m == P - m)
            acc0 = _mm_add_pd(acc0, _mm_mul_pd(zeroTaps[m].v, w0[m].v));
        o[0].v = _mm_add_pd(acc0, acc1);

        // The other phases use P frames, one fewer than phase 0: the window starts a frame later
        // and still ends at input frame n.
        const StereoFrame* w = hist + n + 1;
        const StereoFrame* taps = groupedPhaseTaps.getData();
        for (int phase = 1; phase < factor;)
        {
            const int group = groupSizeFor(factor - phase);
            switch (group)
            {
                case 8: interpolatePhaseGroup<8>(w, phase, taps, o); break;
                case 4: interpolatePhaseGroup<4>(w, phase, taps, o); break;
                case 2: interpolatePhaseGroup<2>(w, phase, taps, o); break;
                default: interpolatePhaseGroup<1>(w, phase, taps, o); break;
            }
            // Steps over the group just used. The grouping must match the one in setKernel, or
            // phases would read each other's taps.
            taps += group * P;
            phase += group;
        }
    }
    interpolationHistory.clearIfNotFinite();
}

namespace
{
// One output of the decimator: the kernel is symmetric, so tap i meets the frames i and N - 1 - i of the
// window. Sums over even and odd pairs run side by side.
struct DecimatorSum
{
    __m128d even, odd;

    // The centre tap has no mirror partner, so it is counted once, here.
    DecimatorSum(const StereoFrame* k, const StereoFrame* w, int centre) noexcept
        : even(_mm_mul_pd(k[centre].v, w[centre].v)), odd(_mm_setzero_pd()) {}

    inline void addPairs(const StereoFrame* k, const StereoFrame* w, int last, int i) noexcept
    {
        even = _mm_add_pd(even, _mm_mul_pd(k[i].v, _mm_add_pd(w[i].v, w[last - i].v)));
        odd = _mm_add_pd(odd, _mm_mul_pd(k[i + 1].v, _mm_add_pd(w[i + 1].v, w[last - i - 1].v)));
    }

    inline void addPair(const StereoFrame* k, const StereoFrame* w, int last, int i) noexcept
    {
        even = _mm_add_pd(even, _mm_mul_pd(k[i].v, _mm_add_pd(w[i].v, w[last - i].v)));
    }

    __m128d result() const noexcept { return _mm_add_pd(even, odd); }
};
} // namespace

void PolyphaseFir::decimate(const StereoFrame* input, int numInput, StereoFrame* out, int numOutput)
{
    const StereoFrame* hist = decimationHistory.append(input, numInput);
    // The window of output o ends at input frame o * factor, so this limit keeps it inside the
    // history: 7 frames at factor 2 give at most 3 outputs.
    numOutput = std::min(numOutput, numInput / factor);
    const StereoFrame* k = decimationKernel.getData();
    const int last = numTaps - 1;
    const int centre = last / 2;
    // Rounded down to even because addPairs takes two taps at a time: 7 taps give centre 3 and
    // pairedEnd 2, leaving tap 2 to addPair.
    const int pairedEnd = centre & ~1;

    // Two outputs per pass share the taps; each keeps the summation order of a single one.
    int o = 0;
    for (; o + 1 < numOutput; o += 2)
    {
        const StereoFrame* w0 = hist + (size_t) o * (size_t) factor;
        const StereoFrame* w1 = w0 + factor;
        DecimatorSum a(k, w0, centre), b(k, w1, centre);
        for (int i = 0; i < pairedEnd; i += 2)
        {
            a.addPairs(k, w0, last, i);
            b.addPairs(k, w1, last, i);
        }
        for (int i = pairedEnd; i < centre; ++i)
        {
            a.addPair(k, w0, last, i);
            b.addPair(k, w1, last, i);
        }
        out[o].v = a.result();
        out[o + 1].v = b.result();
    }
    for (; o < numOutput; ++o)
    {
        const StereoFrame* w = hist + (size_t) o * (size_t) factor;
        DecimatorSum a(k, w, centre);
        for (int i = 0; i < pairedEnd; i += 2)
            a.addPairs(k, w, last, i);
        for (int i = pairedEnd; i < centre; ++i)
            a.addPair(k, w, last, i);
        out[o].v = a.result();
    }
    decimationHistory.clearIfNotFinite();
}

// Each term is the one before times x^2 / b^2, with b = 2, 4, 6 and so on: for x = 2 the terms 1,
// 1, 0.25, 0.028 and smaller ones sum to about 2.28. For x = 0 the loop ends after one pass with
// 1.
double besselI0(double x)
{
    const double xx = x * x;
    double term = 1.0, sum = 1.0;
    double b = 2.0;
    do
    {
        term = term * xx / (b * b);
        sum += term;
        b += 2.0;
    } while (term > sum * 1e-6);
    return sum;
}

void designKaiserLowpass(double* taps, int numTaps, double bandwidth, double sampleRate, double beta)
{
    const double pi = 3.141592653589793;
    const double d = (numTaps - 1) / 2.0;
    const double i0Beta = besselI0(beta);
    const double normalised = bandwidth / sampleRate;
    const int m = (numTaps + 1) / 2;

    for (int i = 0; i < numTaps; ++i)
    {
        double w = 1.0;
        // A single tap has d = 0 and keeps the weight 1 instead of dividing by zero.
        if (d > 0.0)
        {
            // r runs from -1 to 1, so the window rises from 1 / I0(beta) at the ends to 1 at the
            // centre. The max keeps rounding from putting a negative value under the root.
            const double r = (i - d) / d;
            w *= besselI0(beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / i0Beta;
        }
        // Distance from the centre tap, whose index m - 1 is 4 for 9 taps. At distance 0 the
        // quotient would be 0 / 0, so its limit B / fs stands in.
        const int k = std::abs(i - (m - 1));
        const double h = k == 0 ? normalised : std::sin(k * pi * normalised) / (k * pi);
        taps[i] = h * w;
    }
}
