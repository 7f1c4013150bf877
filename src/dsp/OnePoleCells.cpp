/*
 * Keeps both weights summing to 1, for unity gain at DC.
 */
#include "OnePoleCells.h"

void OnePoleCells::setStateWeight(double k) noexcept
{
    stateWeight = StereoFrame(k);
    inputWeight = StereoFrame(1.0 - k);
}
