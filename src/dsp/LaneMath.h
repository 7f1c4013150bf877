#pragma once

#include "StereoFrame.h"

#include <cmath>

// Per-lane helpers for the strip's kernels: the C library functions that SSE2 lacks, taken lane by lane,
// and the masks that keep a non-finite lane from spreading.
namespace lanemath
{
template <typename Function>
inline StereoFrame perLane(StereoFrame x, Function f) noexcept
{
    return StereoFrame::fromLanes(f(x.lane0()), f(x.lane1()));
}

inline StereoFrame log10(StereoFrame x) noexcept { return perLane(x, [](double v) { return std::log10(v); }); }
inline StereoFrame pow10(StereoFrame x) noexcept { return perLane(x, [](double v) { return std::pow(10.0, v); }); }

// Set where the lane is neither infinite nor NaN (x - x is 0 only for finite x).
inline StereoFrame finiteMask(StereoFrame x) noexcept { return equalTo(x - x, StereoFrame::zero()); }

// Finds the lanes of a set of frames that hold a NaN or an infinite value, at one subtraction and one
// addition a frame: x - x is 0 for a finite lane and NaN otherwise, and a NaN survives every later addition.
struct FiniteCheck
{
    StereoFrame sum;

    void add(StereoFrame x) noexcept { sum += x - x; }
    void add(const StereoFrame* frames, int numFrames) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
            add(frames[i]);
    }
    // Set in the lanes that met a value that is not finite.
    StereoFrame badLanes() const noexcept { return _mm_cmpneq_pd(sum.v, _mm_setzero_pd()); }
    bool allFinite() const noexcept { return laneBits(badLanes()) == 0; }
};

// Zero in the lanes of the mask, the frame's own value in the others.
inline void clearLanes(StereoFrame& x, StereoFrame mask) noexcept { x = select(mask, StereoFrame::zero(), x); }

// Truncation towards zero, exact for |x| < 2^31 (the range of every state it is used on).
inline StereoFrame truncate(StereoFrame x) noexcept { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(x.v)); }

// Lane 0 from a, lane 1 from b.
inline StereoFrame lane0FromLane1From(StereoFrame a, StereoFrame b) noexcept { return _mm_move_sd(b.v, a.v); }
} // namespace lanemath
