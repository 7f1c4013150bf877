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

void ZOLTHistory::clear()
{
    // The undo manager keeps discarded redo steps aside; undoCurrentTransactionOnly never brings them back,
    // so after this there is nothing left to undo or redo.
    clearUndoHistory();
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
