/*
 * Keeps a button's light in step with a weakly held audio item. Releasing the mouse inverts the
 * item's state; the item's change message then updates the light through isLit.
 */
#include "MuteSoloStateButton.h"

#include "AudioItem.h"
#include "LockSource.h"

MuteSoloStateButton::MuteSoloStateButton(const juce::String& icon, AudioItem* audioItem)
    : IconButton(icon, " "), item(audioItem)
{
    // The icon button names itself after its icon when given no name; these buttons have none.
    setName({});
}

MuteSoloStateButton::~MuteSoloStateButton()
{
    if (auto* i = item.get())
        i->removeChangeListener(this);
}

// For the subclass constructor: registers for changes and shows the current state at once.
void MuteSoloStateButton::follow()
{
    if (auto* i = item.get())
        i->addChangeListener(this);
    changeListenerCallback(nullptr);
}

void MuteSoloStateButton::mouseUp(const juce::MouseEvent& e)
{
    if (auto* i = item.get())
    {
        // Held for the inversion only and released before the base handles the mouse.
        const juce::ScopedLock sl(LockSource::findLockFor(this));
        invert(*i);
    }
    IconButton::mouseUp(e);
}

void MuteSoloStateButton::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (auto* i = item.get())
        setToggle(isLit(*i));
    repaint();
}
