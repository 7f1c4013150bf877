#pragma once

#include <JuceHeader.h>

#include "AudioItemCompLight.h"
#include "DropZone.h"
#include "GrovlinDragAndDropTarget.h"

class AudioItem;
class AudioItemList;
class MuteButton;
class SoloButton;

// The row of an audio item: the light row with mute and solo, drop zones before and after the item, a drag
// that carries the item, and the item's menu.
class AudioItemComp : public AudioItemCompLight, public GrovlinDragAndDropTarget
{
public:
    explicit AudioItemComp(AudioItem* item);
    ~AudioItemComp() override;

    void mouseDrag(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    // The item's menu, its IDs numbered after `firstId`.
    virtual void addItemsToMenu(juce::PopupMenu& menu, int firstId);
    virtual void handleMenuResult(int id);
    // Shows the menu and applies the chosen entry.
    void showItemMenu();

    bool acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    void itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent) override;

    AudioItem* getAudioItem() const;
    MuteButton& getMuteButton() { return *muteButton; }
    SoloButton& getSoloButton() { return *soloButton; }

protected:
    DropZone dropBeforeZone { "drop before", {} };
    DropZone dropAfterZone { "drop after", {} };
    juce::WeakReference<AudioItem> audioItem;
    juce::WeakReference<List> audioItemList;
    std::unique_ptr<MuteButton> muteButton;
    std::unique_ptr<SoloButton> soloButton;

private:
    AudioItemList* getAudioItemList() const;

    JUCE_DECLARE_NON_COPYABLE(AudioItemComp)
};
