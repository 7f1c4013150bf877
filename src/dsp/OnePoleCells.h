#pragma once

#include "StereoFrame.h"

// A one-pole smoother as three cells: the weight of the state, the weight of the input and the state.
// state <- stateWeight * state + inputWeight * input, per lane.
struct OnePoleCells
{
    StereoFrame stateWeight { 0.5 };
    StereoFrame inputWeight { 0.5 };
    StereoFrame state;

    // stateWeight := k, inputWeight := 1 - k on both lanes.
    void setStateWeight(double k) noexcept;
    // Clears the state; the weights stay.
    void reset() noexcept { state = StereoFrame(); }

    StereoFrame step(StereoFrame input) noexcept
    {
        state = stateWeight * state + inputWeight * input;
        return state;
    }
};
