#pragma once

#include <JuceHeader.h>

#include "IconButton.h"

class AudioItem;
class MuteSoloItem;

// The common part of an audio item row's mute and solo buttons: it follows the item's change messages and,
// on release, flips the item's state under the lock found above before the button's own click.
class MuteSoloStateButton : public IconButton, public juce::ChangeListener
{
public:
    MuteSoloStateButton(const juce::String& iconId, AudioItem* item);
    ~MuteSoloStateButton() override;

    void mouseUp(const juce::MouseEvent& e) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    MuteSoloItem* getItem() const { return item.get(); }

protected:
    // Whether the button is lit for the item's state.
    virtual bool isLit(MuteSoloItem& muteSoloItem) const = 0;
    virtual void invert(MuteSoloItem& muteSoloItem) = 0;
    // Derived constructors call it once their state reading is in place.
    void follow();

    juce::WeakReference<MuteSoloItem> item;

private:
    JUCE_DECLARE_NON_COPYABLE(MuteSoloStateButton)
};
