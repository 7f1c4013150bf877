/*
 * Offers undo and redo as two buttons and as application commands. Both ways end in
 * buttonClicked(), which changes the history under the lock found for this component. The
 * history's change message then comes back to changeListenerCallback(), which refreshes the
 * buttons' state and texts. The history must still exist when this component is destroyed, because
 * the destructor unregisters from it.
 */
#include "MiniHistoryGUI.h"

#include "LockSource.h"
#include "ZOLTHistory.h"

MiniHistoryGUI::MiniHistoryGUI(ZOLTHistory& h, void*)
    : ZOLTCommandTarget(nullptr), history(&h), undoButton(std::make_unique<IconButton>("leftComic")),
      redoButton(std::make_unique<IconButton>("rightComic"))
{
    undoButton->setComponentID("UndoButton");
    undoButton->setTooltip("undo the last action");
    redoButton->setComponentID("RedoButton");
    for (juce::Button* b : { (juce::Button*) &clearButton, (juce::Button*) undoButton.get(), (juce::Button*) redoButton.get() })
    {
        addAndMakeVisible(b);
        b->addListener(this);
    }
    history->addChangeListener(this);
    // A broadcaster reports only later changes, so the first state is fetched by hand.
    changeListenerCallback(nullptr);
}

MiniHistoryGUI::~MiniHistoryGUI()
{
    history->removeChangeListener(this);
}

void MiniHistoryGUI::resized()
{
    const int w = getWidth(), h = getHeight();
    // The "clear" button takes no room: clearing is reached through its command (Ctrl+N).
    clearButton.setBounds({});
    // A wide area puts undo left of redo; a square or tall one puts redo above undo. Halves are
    // cut to whole pixels, so a width of 57 gives two buttons of 28 and leaves one pixel free.
    if (w > h)
    {
        undoButton->setBounds(0, 0, w / 2, h);
        redoButton->setBounds(undoButton->getRight(), 0, w / 2, h);
    }
    else
    {
        redoButton->setBounds(0, 0, w, h / 2);
        undoButton->setBounds(0, redoButton->getBottom(), w, h / 2);
    }
}

void MiniHistoryGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    const auto undoText = "undo: " + history->getUndoDescription();
    undoButton->setButtonEnabled(history->canUndo());
    undoButton->setButtonText(undoText);
    undoButton->setTooltip(undoText);
    const auto redoText = "redo: " + history->getRedoDescription();
    redoButton->setButtonEnabled(history->canRedo());
    redoButton->setButtonText(redoText);
    redoButton->setTooltip(redoText);
}

void MiniHistoryGUI::buttonClicked(juce::Button* button)
{
    // Clearing returns before the lock is taken below, since it has to ask first and locks for
    // itself after the answer.
    if (button == &clearButton)
    {
        askToClear();
        return;
    }
    const juce::ScopedLock sl(LockSource::findLockFor(this));
    if (button == undoButton.get())
        history->undo();
    else if (button == redoButton.get())
        history->redo();
}

void MiniHistoryGUI::askToClear()
{
    // The lock is not held while the question is open.
    const bool ok = juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::InfoIcon, "clear history",
                                                       "after this you can not undo or redo anything! procceed?",
                                                       {}, {}, this, nullptr);
    applyClearAnswer(ok);
}

void MiniHistoryGUI::applyClearAnswer(bool ok)
{
    if (! ok)
        return;
    const juce::ScopedLock sl(LockSource::findLockFor(this));
    history->clear();
}

juce::ApplicationCommandTarget* MiniHistoryGUI::getNextCommandTarget()
{
    return ZOLTCommandTarget::getNextCommandTarget();
}

void MiniHistoryGUI::getAllCommands(juce::Array<juce::CommandID>& ids)
{
    ids.add(historyUndoCommand);
    ids.add(historyRedoCommand);
}

void MiniHistoryGUI::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // For a foreign command the info is left untouched.
    if (id != historyUndoCommand && id != historyRedoCommand)
        return;
    const bool undo = id == historyUndoCommand;
    info.commandID = id;
    info.setInfo(undo ? "undo" : "redo", undo ? "undo last action" : "redo last action", "edit", 0);
    info.setActive(true);
    const auto key = juce::KeyPress::createFromDescription(undo ? "CTRL + Z" : "CTRL + Y");
    // The info may already carry key presses; clearing first keeps a repeated query from adding
    // the same one twice.
    info.defaultKeypresses.clear();
    // Only the key code is taken from the description, so Ctrl is given again as the modifier.
    info.addDefaultKeypress(key.getKeyCode(), juce::ModifierKeys::ctrlModifier);
}

bool MiniHistoryGUI::perform(const InvocationInfo& info)
{
    // triggerClick() posts the click, so this returns before the undo has run; the lock is taken
    // later, in buttonClicked(). Returning false for other commands tells the caller that they
    // were not handled here.
    if (info.commandID == historyUndoCommand)
        undoButton->triggerClick();
    else if (info.commandID == historyRedoCommand)
        redoButton->triggerClick();
    else
        return false;
    return true;
}
