#pragma once

#include <JuceHeader.h>

#include "ContentSizedComponent.h"

class PresetListBase;

// The row of numbered snapshot buttons inside the preset bar, rebuilt from the list on each of its change
// messages: "1" is the oldest snapshot, and the newest comes leftmost. A release on a button recalls its
// snapshot as one undo step "load snapshot"; with alt held it deletes it, without undo.
class SnapshotListGUI : public ContentSizedComponent, public juce::ChangeListener
{
public:
    explicit SnapshotListGUI(PresetListBase* list);
    ~SnapshotListGUI() override;

    void mouseUp(const juce::MouseEvent& e) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    // Square buttons as high as the row, whatever height the row had when they were made.
    void resized() override;
    void childBoundsChanged(juce::Component* child) override;

    // Shows the newest snapshots that fit the width whole, hides the others (the snapshot menu still lists
    // them) and takes the width of the ones shown.
    void showWithin(int width);
    // How many snapshot buttons show.
    int getNumShown() const;

    // The button of the snapshot at that position of the list, or null.
    juce::Button* getButton(int index) const;

private:
    juce::WeakReference<PresetListBase> list;
    juce::Array<juce::Component::SafePointer<juce::Button>> buttons;
    int room = -1; // the width given by showWithin; -1: every button shows
    bool squaring = false;

    JUCE_DECLARE_NON_COPYABLE(SnapshotListGUI)
};
