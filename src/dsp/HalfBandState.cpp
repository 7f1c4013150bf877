/*
 * Runs the two allpass branches of a 2x half-band filter over whole blocks, either doubling or
 * halving the rate. Each call loads both branches from the HalfBandState into registers, runs them
 * frame by frame and stores them back, so consecutive blocks join up. The check for non-finite
 * values reads the stored state and so has to follow both stores.
 */
#include "HalfBandState.h"

const double HalfBandState::coefficientsA[numSections] = { 0.0514576, 0.359787, 0.672548, 0.859088, 0.954021 };
const double HalfBandState::coefficientsB[numSections] = { 0.186219, 0.529951, 0.781026, 0.914182, 0.985475 };

namespace
{
// One branch held in registers for the length of a block.
struct BranchRunner
{
    __m128d c[HalfBandState::numSections];
    __m128d x1;
    __m128d y[HalfBandState::numSections];

    BranchRunner(const double* coefficients, const HalfBandState::Branch& branch) noexcept
    {
        for (int s = 0; s < HalfBandState::numSections; ++s)
        {
            c[s] = _mm_set1_pd(coefficients[s]);
            y[s] = branch.previousOutput[s].v;
        }
        x1 = branch.previousInput.v;
    }

    void store(HalfBandState::Branch& branch) const noexcept
    {
        for (int s = 0; s < HalfBandState::numSections; ++s)
            branch.previousOutput[s].v = y[s];
        branch.previousInput.v = x1;
    }

    // Each section: y = c (x - y1) + x1, its input the previous section's output.
    inline __m128d run(__m128d x) noexcept
    {
        // Section s takes the previous output of section s - 1 as its previous input, so y[s] is
        // saved before it is overwritten. From a zero state, an input of 1 leaves section 0 of
        // branch A as 0.0514576.
        __m128d previousIn = x1;
        x1 = x;
        for (int s = 0; s < HalfBandState::numSections; ++s)
        {
            const __m128d out = _mm_add_pd(_mm_mul_pd(c[s], _mm_sub_pd(x, y[s])), previousIn);
            previousIn = y[s];
            y[s] = out;
            x = out;
        }
        return x;
    }

    __m128d lastOutput() const noexcept { return y[HalfBandState::numSections - 1]; }
};
} // namespace

void halfBandUpsample(const StereoFrame* src, int numSourceFrames, StereoFrame* dst, HalfBandState& state) noexcept
{
    BranchRunner a(HalfBandState::coefficientsA, state.a);
    BranchRunner b(HalfBandState::coefficientsB, state.b);
    for (int n = 0; n < numSourceFrames; ++n)
    {
        // dst must not overlap src: dst[2] and dst[3] are written before src[2] is read.
        const __m128d x = src[n].v;
        dst[2 * n].v = a.run(x);
        dst[2 * n + 1].v = b.run(x);
    }
    a.store(state.a);
    b.store(state.b);
    state.clearIfNotFinite();
}

void halfBandDownsample(const StereoFrame* src, StereoFrame* dst, int numDestFrames, HalfBandState& state) noexcept
{
    BranchRunner a(HalfBandState::coefficientsA, state.a);
    BranchRunner b(HalfBandState::coefficientsB, state.b);
    const __m128d half = _mm_set1_pd(0.5);
    for (int n = 0; n < numDestFrames; ++n)
    {
        const __m128d even = a.run(src[2 * n].v);
        // b has not yet taken this pair's odd frame, so its last output is one frame old. That
        // gives the z^-1 of the filter, and at n = 0 it comes from the stored state.
        dst[n].v = _mm_mul_pd(half, _mm_add_pd(even, b.lastOutput()));
        b.run(src[2 * n + 1].v);
    }
    a.store(state.a);
    b.store(state.b);
    state.clearIfNotFinite();
}
