/*
 * Supplies the mute side of the shared state button: lit means not muted, and a click inverts the
 * mute.
 */
#include "MuteButton.h"

#include "MuteSoloItem.h"
#include "PimseyLook.h"

MuteButton::MuteButton(AudioItem* audioItem) : MuteSoloStateButton("power", audioItem)
{
    // Called here because during the base constructor isLit would not yet reach this class.
    follow();
}

bool MuteButton::isLit(MuteSoloItem& muteSoloItem) const
{
    return ! muteSoloItem.isMuted();
}

void MuteButton::invert(MuteSoloItem& muteSoloItem)
{
    muteSoloItem.setMuted(! muteSoloItem.isMuted());
}

void MuteButton::paintOverChildren(juce::Graphics& g)
{
    auto* i = item.get();
    if (i != nullptr && i->isSoloed() && i->isMuted())
        g.fillAll(PimseyLook::getInstance()->accentColour.withAlpha(0.5f));
    IconButton::paintOverChildren(g);
}
