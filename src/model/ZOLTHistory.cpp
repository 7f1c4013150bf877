#include "ZOLTHistory.h"

ZOLTHistory::ZOLTHistory(juce::CriticalSection* lockToUse)
    : juce::UndoManager(30000, 30), lock(lockToUse != nullptr ? lockToUse : &ownLock)
{
}

ZOLTHistory::~ZOLTHistory() = default;
