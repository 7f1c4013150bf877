#pragma once

#include <algorithm>
#include <cmath>

#include "JackPlayer.h"
#include "LiveRig.h"

// Noise played through the program and what came back: the offset at which it came back (-1: not found), and
// how many samples differ from the input and by how much at most.
namespace livesound
{
inline constexpr size_t rate = 48000, leadIn = rate / 2, length = rate, total = 2 * rate;

struct Heard
{
    int offset = -1;
    size_t mismatches = 0;
    double worst = 0.0;
};

// Plays noise through the program and compares what comes back with what went in, aligned.
inline Heard playThrough(JackPlayer& player)
{
    const auto left = testSignal(total, leadIn, length, 31337u);
    const auto right = testSignal(total, leadIn, length, 27182u);
    Heard heard;
    if (! player.playAndRecord(left, right, 60.0))
        return heard;
    heard.offset = findOffset(left, player.recorded(0), (int) leadIn, 4096, (int) rate / 4);
    if (heard.offset < 0)
        return heard;
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto& played = ch == 0 ? left : right;
        const auto& rec = player.recorded(ch);
        for (size_t n = leadIn; n + (size_t) heard.offset < rec.size() && n < leadIn + length; ++n)
        {
            const double d = (double) rec[n + (size_t) heard.offset] - (double) played[n];
            heard.mismatches += d != 0.0;
            heard.worst = std::max(heard.worst, std::abs(d));
        }
    }
    return heard;
}
} // namespace livesound
