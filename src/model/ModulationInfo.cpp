/*
 * Shares one list, by weak reference, and merges the providers and factories of several infos.
 * Registration as a listener follows the list reference: each change of list first unregisters
 * from the old one.
 */
#include "ModulationInfo.h"

ModulationInfo::~ModulationInfo()
{
    removeModulationInfo(this);
}

void ModulationInfo::addModulationInfo(ModulationInfo* other)
{
    if (other == nullptr)
        return;

    if (auto* list = other->modulationList.get(); list != nullptr && list != modulationList.get())
    {
        // Null drops only the old list; the providers and factories gathered so far stay.
        removeModulationInfo(nullptr);
        modulationList = list;
        list->addChangeListener(this);
    }

    // Adding an info to itself would double its entries.
    if (other != this)
    {
        sourceProviders.addArray(other->sourceProviders);
        sourceFactories.addArray(other->sourceFactories);
    }
    propagateModulationInfo(other);
}

void ModulationInfo::removeModulationInfo(ModulationInfo* other)
{
    if (auto* list = modulationList.get())
        list->removeChangeListener(this);
    modulationList = nullptr;

    if (other == nullptr)
        return;

    // Handled apart, because the loops below would walk the very arrays they shrink.
    if (other == this)
    {
        sourceProviders.clear();
        sourceFactories.clear();
        return;
    }

    for (auto* p : other->sourceProviders)
        sourceProviders.removeAllInstancesOf(p);
    for (auto* f : other->sourceFactories)
        sourceFactories.removeAllInstancesOf(f);
}

void ModulationInfo::setModulationInfo(ModulationInfo* other)
{
    removeModulationInfo(this);
    addModulationInfo(other);
}
