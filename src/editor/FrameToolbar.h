#pragma once

#include <JuceHeader.h>

#include "IconButton.h"
#include "MiniHistoryGUI.h"

class PresetListGUI;
class ToolbarSlider;
class ZOLTFrame;

// The toolbar of a processor frame, square cells one row high: power, the settings button, the preset bar,
// undo and redo, help and the about button. A narrow editor gets two rows: the buttons on the first, the
// preset bar on the second. The settings button opens and closes the settings panel in the layout slot
// "product"; the about button asks the frame for the about screen.
class FrameToolbar : public juce::Component, public juce::Button::Listener, public juce::ChangeListener
{
public:
    explicit FrameToolbar(ZOLTFrame& frame);
    ~FrameToolbar() override;

    void mouseEnter(const juce::MouseEvent&) override {}
    void mouseDown(const juce::MouseEvent&) override {}
    void parentHierarchyChanged() override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    // The cells of the one-row layout.
    virtual int getNumCells() { return 8; }
    // trunc(rows x rowSize x 1.2): 28 for one row, 57 for two.
    virtual int getPreferredHeight(int width);

    // 1 without a preset bar; otherwise 2 when the width (0: the parent's) is below cells x rowSize x 2.
    int getNumRows(int width);

    ZOLTFrame* getFrame() const { return frame.get(); }
    MiniHistoryGUI& getHistoryGroup() { return historyGroup; }
    PresetListGUI* getPresetBar() const { return presetBar.get(); }
    IconButton& getSettingsButton() { return settingsButton; }
    IconButton& getAboutButton() { return aboutButton; }
    ToolbarSlider* getPowerSwitch() const { return powerSwitch.get(); }
    ToolbarSlider* getHelpSwitch() const { return helpSwitch.get(); }
    // The settings panel while it exists.
    juce::Component* getSettingsPanel() const { return settingsPanel.getComponent(); }

protected:
    // The cell size and the number of rows of the current height and width.
    int getCellSize();
    // Where the first row's cells start: 0 in one row, centred in two, never left of the toolbar.
    int getFirstCellX(int numCells);

    juce::WeakReference<ZOLTFrame> frame;
    MiniHistoryGUI historyGroup;
    std::unique_ptr<PresetListGUI> presetBar;
    juce::Component::SafePointer<juce::Component> settingsPanel;
    IconButton settingsButton { "gear" };
    IconButton aboutButton { "logo3" };
    std::unique_ptr<ToolbarSlider> powerSwitch;
    std::unique_ptr<ToolbarSlider> helpSwitch;

private:
    void toggleSettingsPanel();
    int parentWidth() const;

    JUCE_DECLARE_NON_COPYABLE(FrameToolbar)
};
