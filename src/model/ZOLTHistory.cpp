#include "ZOLTHistory.h"

#include "ComponentLookup.h"
#include "HistorySource.h"

ZOLTHistory::ZOLTHistory(juce::CriticalSection* lockToUse)
    : juce::UndoManager(30000, 30), lock(lockToUse != nullptr ? lockToUse : &ownLock), trash(std::make_unique<TrashList>())
{
}

ZOLTHistory::~ZOLTHistory()
{
    trash.reset();
}

namespace
{
struct NoChange : juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};
}

void ZOLTHistory::clear()
{
    clearUndoHistory();
    // With nothing recorded this is the name the next edit's transaction would take.
    const auto pendingName = getCurrentTransactionName();
    // The undo manager keeps redo steps that a new edit discarded aside, and its own
    // undoCurrentTransactionOnly puts them back; clearUndoHistory leaves them there. Undoing a step that
    // changes nothing through that call is the only way to empty that store; the step then goes with the
    // rest, so nothing is left to undo or redo through any entry point.
    if (! isPerformingUndoRedo())
    {
        beginNewTransaction();
        if (perform(new NoChange()))
            juce::UndoManager::undoCurrentTransactionOnly();
        clearUndoHistory();
    }
    beginNewTransaction(pendingName);
    trash->deleteAllQuietly();
}

bool ZOLTHistory::performAction(juce::UndoableAction* action)
{
    if (! isPerformingUndoRedo())
        return perform(action);

    std::unique_ptr<juce::UndoableAction> owned(action);
    return owned != nullptr && owned->perform();
}

bool ZOLTHistory::undoCurrentTransactionOnly()
{
    return getNumActionsInCurrentTransaction() > 0 && undo();
}

ZOLTHistory* ZOLTHistory::findFor(juce::Component* component)
{
    if (auto* source = ComponentLookup::findAbove<HistorySource>(component))
        return source->getHistory();
    return nullptr;
}

ZOLTHistory* ZOLTHistory::findForAndBeginTransaction(const juce::String& transactionName, juce::Component* component)
{
    auto* history = findFor(component);
    if (history != nullptr)
        history->beginNewTransaction(transactionName);
    return history;
}
