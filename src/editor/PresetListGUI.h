#pragma once

#include <JuceHeader.h>

#include "GrovlinDragAndDropTarget.h"
#include "IconButton.h"
#include "SnapshotListGUI.h"

class PresetListBase;
class PresetListListener;
class ZOLTHistory;

// The preset bar over a preset list: load a file, step to the previous or next file, the current preset's
// name (dimmed once the state has changed; a click opens the preset menu), save, the snapshot buttons and the
// snapshot button (a click takes a snapshot, a right-click opens the snapshot menu). Every load is one step of
// the undo history found above the bar. Dropping a preset file of the list's type loads it.
//
// The file dialog and the menus are shown and waited for by one function each and their answers applied by
// another, so that the answers can be applied without a modal loop.
class PresetListGUI : public juce::Component,
                      public juce::Button::Listener,
                      public juce::ChangeListener,
                      public GrovlinDragAndDropTarget
{
public:
    explicit PresetListGUI(PresetListBase* list, PresetListListener* extraListener = nullptr);
    ~PresetListGUI() override;

    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void parentHierarchyChanged() override;
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    bool acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;

    // The open-preset dialog: shows it, waits, and loads the chosen file.
    void openPresetFile();
    // Loads a chosen file as one step "change preset" when it reads as a preset of the list's type (at once,
    // without undo, when no history is found above); anything else changes nothing. Answers whether it loaded.
    bool loadPresetFile(const juce::File& file);

    // The snapshot menu, newest first, then "clear"; `deleting` (alt held) shows the delete icons.
    juce::PopupMenu createSnapshotMenu(bool deleting);
    // Applies a choice of that menu: "clear" deletes every snapshot, a snapshot with `deleting` deletes it,
    // otherwise it is recalled as one step "load snapshot"; 0 (nothing chosen) does nothing.
    void applySnapshotMenuChoice(int chosenId, bool deleting);
    static constexpr int clearSnapshotsId = 10000;

    PresetListBase* getList() const { return list.get(); }
    SnapshotListGUI& getSnapshotList() { return snapshotList; }
    IconButton& getSnapshotButton() { return snapshotButton; }
    IconButton& getLoadButton() { return loadButton; }
    IconButton& getSaveButton() { return saveButton; }
    IconButton& getNextButton() { return nextButton; }
    IconButton& getPreviousButton() { return previousButton; }
    juce::TextButton& getBrowserButton() { return browserButton; }
    // The width the preset name keeps beside the snapshot buttons.
    int getReadableNameWidth() const;

private:
    void showSnapshotMenu(bool deleting);
    void takeSnapshot();
    // The file a drop brings: the last dragged preset file of the list's type, else the first desktop file
    // that reads as one; none when the drop holds neither.
    juce::File findDroppedPresetFile(GrovlinTreeItemDragAndDropComponent& dragComponent);
    bool isOnSnapshotButton(const juce::MouseEvent& e);
    ZOLTHistory* findHistory();

    PresetListListener* extraListener = nullptr;
    SnapshotListGUI snapshotList;
    IconButton snapshotButton { "snapshot" };
    IconButton loadButton { "load" };
    IconButton saveButton { "save" };
    IconButton nextButton { "right" };
    IconButton previousButton { "left" };
    juce::TextButton browserButton;
    juce::WeakReference<PresetListBase> list;
    juce::WeakReference<ZOLTHistory> history;

    JUCE_DECLARE_NON_COPYABLE(PresetListGUI)
};
