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

    // The button of the snapshot at that position of the list, or null.
    juce::Button* getButton(int index) const;

private:
    juce::WeakReference<PresetListBase> list;
    juce::Array<juce::Component::SafePointer<juce::Button>> buttons;

    JUCE_DECLARE_NON_COPYABLE(SnapshotListGUI)
};
