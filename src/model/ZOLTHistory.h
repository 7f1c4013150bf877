#pragma once

#include <JuceHeader.h>

// The undo history of a frame: an undo manager keeping at most 30000 units and at least 30 transactions.
class ZOLTHistory : public juce::UndoManager
{
public:
    // The lock is the one the edits run under (the frame's processing lock); the history never takes it.
    explicit ZOLTHistory(juce::CriticalSection* lockToUse = nullptr);
    ~ZOLTHistory() override;

    juce::CriticalSection& getLock() { return *lock; }

private:
    juce::CriticalSection ownLock;
    juce::CriticalSection* lock;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ZOLTHistory)
};
