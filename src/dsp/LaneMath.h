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

// Truncation towards zero, exact for |x| < 2^31 (the range of every state it is used on).
inline StereoFrame truncate(StereoFrame x) noexcept { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(x.v)); }

// Lane 0 from a, lane 1 from b.
inline StereoFrame lane0FromLane1From(StereoFrame a, StereoFrame b) noexcept { return _mm_move_sd(b.v, a.v); }
} // namespace lanemath
