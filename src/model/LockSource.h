#pragma once

#include <JuceHeader.h>

// Supplies the processing lock to the controls below it. Lists are lock sources too (their own lock).
class LockSource
{
public:
    virtual ~LockSource() = default;
    virtual juce::CriticalSection& getLock() = 0;

    // The lock of the first lock source among the component's parents, else the process-wide lock,
    // so that a change is always made under a lock.
    static juce::CriticalSection& findLockFor(juce::Component* component);
    // The process-wide fallback lock, alive for the whole run.
    static juce::CriticalSection& globalLock();
};
