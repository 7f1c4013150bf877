#pragma once

#include "LaneMath.h"

// The faint noise floor: a chaotic recurrence per lane, x <- frac(0.5 x + 0.5 (x + 19)^2), giving values in
// [0, 1). Deterministic from its seed; the two lanes start apart so that they run uncorrelated.
struct NoiseKernel
{
    // {200/11, 1900/99} (lane 0, lane 1).
    static StereoFrame seed() noexcept { return StereoFrame::fromLanes(200.0 / 11.0, 1900.0 / 99.0); }

    // Advances the state and answers it.
    static StereoFrame step(StereoFrame& x) noexcept
    {
        const StereoFrame t = x + StereoFrame(19.0);
        const StereoFrame s = t * t;
        x = StereoFrame(0.5) * (x - s) + s;
        x = x - lanemath::truncate(x);
        return x;
    }

    // Adds gains[i] times the next value to frame i; no frames leave the state unchanged.
    static void process(StereoFrame* frames, int numFrames, StereoFrame& state, const float* gains) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
            frames[i] += StereoFrame((double) gains[i]) * step(state);
    }
};
