/*
 * Matches stored elements to factories by name and keeps the process-wide registry in an atomic
 * pointer; once it is published, getInstance reads it without taking the lock.
 */
#include "MultiFXChainElementFactory.h"

#include "MultiFXChainElement.h"

#include <atomic>

bool MultiFXChainElementFactory::canCreate(const juce::XmlElement& xml)
{
    return xml.getStringAttribute("typename") == getName();
}

bool MultiFXChainElementFactory::isAvailable(bool restricted)
{
    return restricted ? isAllowedInRestrictedChain() : true;
}

namespace
{
std::atomic<MultiFXChainElemtentManager*> managerInstance { nullptr };
bool managerBeingCreated = false;

juce::CriticalSection& managerLock()
{
    static juce::CriticalSection lock;
    return lock;
}
} // namespace

MultiFXChainElemtentManager::~MultiFXChainElemtentManager()
{
    MultiFXChainElemtentManager* self = this;
    // Clears the pointer only while it still refers to this object.
    managerInstance.compare_exchange_strong(self, nullptr);
}

MultiFXChainElemtentManager* MultiFXChainElemtentManager::getInstance()
{
    if (auto* existing = managerInstance.load())
        return existing;

    const juce::ScopedLock sl(managerLock());
    // The lock is re-entrant, so a getInstance call from inside the constructor reaches this test;
    // the flag keeps it from creating a second instance, and it returns null.
    if (managerInstance.load() == nullptr && ! managerBeingCreated)
    {
        managerBeingCreated = true;
        auto* created = new MultiFXChainElemtentManager();
        managerBeingCreated = false;
        managerInstance.store(created);
    }
    return managerInstance.load();
}

MultiFXChainElemtentManager* MultiFXChainElemtentManager::getInstanceWithoutCreating()
{
    return managerInstance.load();
}
