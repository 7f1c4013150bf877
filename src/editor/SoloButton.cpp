/*
 * Supplies the solo half of a mute and solo button by reading and flipping the item's soloed
 * state.
 */
#include "SoloButton.h"

#include "MuteSoloItem.h"

SoloButton::SoloButton(AudioItem* audioItem) : MuteSoloStateButton("solo", audioItem)
{
    // Virtual calls reach this class's isLit() only once the base is constructed.
    follow();
}

bool SoloButton::isLit(MuteSoloItem& muteSoloItem) const
{
    return muteSoloItem.isSoloed();
}

void SoloButton::invert(MuteSoloItem& muteSoloItem)
{
    muteSoloItem.setSoloed(! muteSoloItem.isSoloed());
}
