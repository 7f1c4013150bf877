#pragma once

#include "MuteSoloStateButton.h"

// An audio item's mute switch, lit while the item plays (not muted).
class MuteButton : public MuteSoloStateButton
{
public:
    explicit MuteButton(AudioItem* item);

    // A muted item that is also soloed shows a half-tint face.
    void paintOverChildren(juce::Graphics& g) override;

protected:
    bool isLit(MuteSoloItem& muteSoloItem) const override;
    void invert(MuteSoloItem& muteSoloItem) override;
};
