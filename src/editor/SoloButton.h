#pragma once

#include "MuteSoloStateButton.h"

// An audio item's solo switch, lit while the item is soloed.
class SoloButton : public MuteSoloStateButton
{
public:
    explicit SoloButton(AudioItem* item);

protected:
    bool isLit(MuteSoloItem& muteSoloItem) const override;
    // Soloing is exclusive within the item's mute and solo set.
    void invert(MuteSoloItem& muteSoloItem) override;
};
