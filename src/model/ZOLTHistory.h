#pragma once

#include <JuceHeader.h>

#include "TrashList.h"

// The undo history of a frame: an undo manager keeping at most 30000 units and at least 30 transactions,
// with a trash that owns deleted list items until the history is cleared or destroyed.
class ZOLTHistory : public juce::UndoManager
{
public:
    // The lock is the one the edits run under (the frame's processing lock); the history never takes it.
    explicit ZOLTHistory(juce::CriticalSection* lockToUse = nullptr);
    // Deletes the trash and its items first.
    ~ZOLTHistory() override;

    juce::CriticalSection& getLock() { return *lock; }
    TrashList& getTrash() { return *trash; }

    // Leaves nothing to undo or redo and deletes what the trash holds.
    void clear();

    // Performs and records the action. While the history itself is undoing or redoing, an action cannot
    // be recorded: it is then applied at once, unrecorded, so that the change still happens.
    bool performAction(juce::UndoableAction* action);

    // Undoes the open transaction, when it has actions. Redo steps that an earlier edit discarded stay
    // discarded.
    bool undoCurrentTransactionOnly();

    // The history of the first history source among the component's parents (even when it answers
    // null); null when there is none.
    static ZOLTHistory* findFor(juce::Component* component);
    // The same, beginning a transaction of that name on the history found.
    static ZOLTHistory* findForAndBeginTransaction(const juce::String& transactionName, juce::Component* component);

private:
    juce::CriticalSection ownLock;
    juce::CriticalSection* lock;
    std::unique_ptr<TrashList> trash;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ZOLTHistory)
};
