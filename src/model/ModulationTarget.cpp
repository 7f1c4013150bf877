/*
 * Links sources to a target and keeps its connections in step with the shared list. connect
 * creates a connection, asks the list for approval and hands it over, while the target keeps a
 * plain pointer. Reading stored links drops the present ones and resolves a copy of the stored
 * element child by child; what finds no source stays in the copy, and the target queues itself
 * with the list. The menu functions share one numbering of providers and sources. Without a list
 * no link is made.
 */
#include "ModulationTarget.h"

#include "LockSource.h"
#include "ModulationConnection.h"
#include "ModulationSource.h"
#include "ModulationSourceProvider.h"
#include "XmlAbleFactory.h"
#include "ZOLTHistory.h"

ModulationTarget::ModulationTarget()
{
    modulationTarget = true;
}

void ModulationTarget::writeToXml(juce::XmlElement& element, int mode)
{
    auto* modulations = element.createNewChildElement("modulations");
    for (int i = connections.size(); --i >= 0;)
        connections.getUnchecked(i)->writeToParent(*modulations, mode);
}

void ModulationTarget::readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history)
{
    // Runs before the element is looked at, so stored data without modulations leaves the target
    // unconnected.
    removeAllConnections(history);

    auto* modulations = element.getChildByName("modulations");
    if (modulations == nullptr)
        return;

    if (auto* list = modulationList.get())
        list->resolveQueued();

    // A copy, because resolved children are removed from it and the rest may be needed after the
    // caller's element is gone.
    pendingModulations = std::make_unique<juce::XmlElement>(*modulations);
    resolvePendingModulations(mode, history);
}

void ModulationTarget::resolvePendingModulations(int mode, ZOLTHistory* history)
{
    auto* list = modulationList.get();
    // The pending copy is kept on this exit, so a later call can still resolve it.
    if (list == nullptr || sourceProviders.isEmpty() || pendingModulations == nullptr)
        return;

    bool unresolved = false;
    // Backwards, since resolved children are removed during the loop.
    for (int i = pendingModulations->getNumChildElements(); --i >= 0;)
    {
        auto* child = pendingModulations->getChildElement(i);
        const auto sourceId = child->getStringAttribute("sourceid");
        ModulationSource* source = nullptr;

        // In preset mode a provider first gets the chance to make a new source from the stored
        // one. If none does, the search below looks for an existing source by its identity.
        if (mode == presetMode)
            if (auto* stored = child->getChildByName("source"))
                for (int p = sourceProviders.size(); --p >= 0 && source == nullptr;)
                    source = sourceProviders.getUnchecked(p)->createSource(*stored);

        for (int p = sourceProviders.size(); --p >= 0 && source == nullptr;)
        {
            const auto sources = sourceProviders.getUnchecked(p)->getModulationSources();
            for (int s = sources.size(); --s >= 0 && source == nullptr;)
                if (sources.getUnchecked(s)->getSourceId() == sourceId)
                    source = sources.getUnchecked(s);
        }

        // Null also when the list refuses the link or it already exists; such a child stays
        // pending like one without a source.
        auto* connection = source != nullptr ? connect(source, 0, history) : nullptr;
        if (connection == nullptr)
        {
            unresolved = true;
            continue;
        }
        connection->readFromXml(*child, mode, history);
        // Deletes the child, so it must come after the connection has read it.
        pendingModulations->removeChildElement(child, true);
    }

    if (unresolved)
        list->queue(*this);
}

bool ModulationTarget::acceptsSource(ModulationSource* source)
{
    auto* list = modulationList.get();
    return list != nullptr && source != nullptr && list->approves(*source, *this);
}

bool ModulationTarget::acceptsSources(const juce::Array<ModulationSource*>& sources, bool all)
{
    for (int i = sources.size(); --i >= 0;)
    {
        const bool accepted = acceptsSource(sources.getUnchecked(i));
        if (all && ! accepted)
            return false;
        if (! all && accepted)
            return true;
    }
    // Reached when no answer stopped the loop: all accepted, or none did. An empty array therefore
    // gives true for "all" and false otherwise.
    return all;
}

ModulationConnection* ModulationTarget::findConnection(ModulationSource* source, int index) const
{
    // A negative index matches a connection of any index.
    for (auto* c : connections)
        if (c->getSource() == source && (index < 0 || c->getIndex() == index))
            return c;
    return nullptr;
}

ModulationConnection* ModulationTarget::connect(ModulationSource* source, int index, ZOLTHistory* history)
{
    auto* list = modulationList.get();
    if (list == nullptr || source == nullptr || findConnection(source, index) != nullptr)
        return nullptr;

    std::unique_ptr<ModulationConnection> connection(source->createConnection(*this, index));
    if (connection == nullptr)
    {
        // A source that yields no connection also takes back what the current transaction has done
        // so far.
        if (history != nullptr)
            history->undoCurrentTransactionOnly();
        return nullptr;
    }

    // A connection the list does not take has no owner: it goes.
    if (! list->approves(*source, *this))
        return nullptr;

    // The list takes the connection over; the pointer is entered here first, so the target already
    // knows it when the list is called.
    auto* made = connection.release();
    connections.add(made);
    list->addConnection(made, history);
    return made;
}

juce::Array<ModulationConnection*> ModulationTarget::connectSources(const juce::Array<ModulationSource*>& sources,
                                                                    int index, ZOLTHistory* history)
{
    juce::Array<ModulationConnection*> made;
    for (int i = sources.size(); --i >= 0;)
        if (auto* c = connect(sources.getUnchecked(i), index, history))
            made.add(c);
    return made;
}

void ModulationTarget::removeAllConnections(ZOLTHistory* history)
{
    auto* list = modulationList.get();
    for (int i = connections.size(); --i >= 0;)
    {
        auto* c = connections.getUnchecked(i);
        // The pointer leaves the array before the list may delete the connection.
        connections.remove(i);
        if (list != nullptr)
            list->removeConnection(c, history);
    }
}

void ModulationTarget::addModulationMenuItems(juce::PopupMenu& menu, int)
{
    if (modulationList.get() != nullptr && ! sourceProviders.isEmpty())
    {
        menu.addSectionHeader("modulation");
        for (int i = 0; i < sourceProviders.size(); ++i)
        {
            auto* provider = sourceProviders.getUnchecked(i);
            // A skipped provider still uses up its number, so the ids of the others do not shift.
            if (provider->getModulationSources().isEmpty())
                continue;
            juce::PopupMenu sub;
            // The hundreds name the provider and the rest the source: source 4 of provider 1, both
            // counted from 0, gets id 204.
            provider->addSourcesToMenu(sub, 100 * (i + 1));
            menu.addSubMenu(provider->getProviderName(), sub);
        }
    }

    if (! sourceFactories.isEmpty())
    {
        menu.addSectionHeader("create new source");
        for (int i = 0; i < sourceFactories.size(); ++i)
            menu.addItem(1000 * (i + 1), sourceFactories.getUnchecked(i)->getName());
    }
}

void ModulationTarget::handleModulationMenuResult(int resultId, juce::Component* component, int modulationIndex)
{
    // Ids below 100 are the options'. Sources made by a factory (ids from 1000) would belong to a source
    // list, which this program does not have.
    if (resultId < 100 || resultId >= 1000 || modulationList.get() == nullptr)
        return;

    // Reverses the menu's numbering: 204 gives provider 204 / 100 - 1 = 1 and source 204 % 100 =
    // 4. JUCE arrays answer null for an index out of range, so an entry that has gone since the
    // menu was built ends below.
    auto* provider = sourceProviders[resultId / 100 - 1];
    auto* source = provider != nullptr ? provider->getModulationSources()[resultId % 100] : nullptr;
    if (source == nullptr)
        return;

    auto* history = ZOLTHistory::findFor(component);
    // Held to the end of the function, so removing or connecting happens wholly under the lock.
    const juce::ScopedLock sl(LockSource::findLockFor(component));
    // Choosing a connected source again removes its link, whatever the index; only an unconnected
    // one is added.
    if (auto* existing = findConnection(source, -1))
    {
        if (history != nullptr)
            history->beginNewTransaction("remove modulation");
        connections.removeFirstMatchingValue(existing);
        if (auto* list = modulationList.get())
            list->removeConnection(existing, history);
        return;
    }

    if (history != nullptr)
        history->beginNewTransaction("add modulation");
    connect(source, modulationIndex, history);
}

void ModulationTarget::setAdditiveModulation(bool shouldAdd)
{
    additiveModulation = shouldAdd;
    additiveContributions = shouldAdd;
}
