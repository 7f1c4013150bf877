#pragma once

// Two tables of 2^(i/12000) and 2^(-i/12000) for i = 0 .. size - 1, in static storage, filled once
// per process by the processor frame at start-up.
struct Exp2Tables
{
    static constexpr int size = 1200000;
    static float up[size];
    static float down[size];
    static bool filled;
};

void fillExp2Tables();
