/*
 * Finds the lock to hold for a component; the fallback is built on first use, which C++ makes
 * thread-safe.
 */
#include "LockSource.h"

#include "ComponentLookup.h"

juce::CriticalSection& LockSource::findLockFor(juce::Component* component)
{
    if (auto* source = ComponentLookup::findAbove<LockSource>(component))
        return source->getLock();
    return globalLock();
}

juce::CriticalSection& LockSource::globalLock()
{
    static juce::CriticalSection lock;
    return lock;
}
