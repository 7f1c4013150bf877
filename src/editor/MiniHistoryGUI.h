#pragma once

#include <JuceHeader.h>

#include "IconButton.h"
#include "ZOLTCommandTarget.h"

class ZOLTHistory;

// The history group of the toolbar: undo and redo buttons that name the step they would undo or redo and
// are disabled when there is none, and the command target of commands 200 (undo) and 201 (redo). Undo, redo
// and clearing run under the lock found above the group, never while the clear question is open.
class MiniHistoryGUI : public juce::Component,
                       public juce::ChangeListener,
                       public juce::Button::Listener,
                       public ZOLTCommandTarget
{
public:
    explicit MiniHistoryGUI(ZOLTHistory& history, void* unused = nullptr);
    ~MiniHistoryGUI() override;

    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void buttonClicked(juce::Button* button) override;
    // The parent chain: Ctrl+Z and Ctrl+Y still reach the editor while the focus is in the group.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& ids) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const InvocationInfo& info) override;

    // The clear question, shown and waited for; then its answer applied.
    void askToClear();
    // Clears the history under the lock when the answer is OK; Cancel leaves it as it is.
    void applyClearAnswer(bool ok);

    IconButton& getUndoButton() { return *undoButton; }
    IconButton& getRedoButton() { return *redoButton; }
    juce::TextButton& getClearButton() { return clearButton; }

private:
    ZOLTHistory* history;
    juce::TextButton clearButton { "clear" };
    std::unique_ptr<IconButton> undoButton, redoButton;

    JUCE_DECLARE_NON_COPYABLE(MiniHistoryGUI)
};
