#include "ContextModulationConnectionsListGUI.h"

#include "ModulationConnection.h"
#include "PimseyLook.h"

ContextModulationConnectionsListGUI::ContextModulationConnectionsListGUI(ModulationConnectionSource* s) : source(s)
{
    if (auto* b = broadcasterOf(s))
        b->addChangeListener(this);
    changeListenerCallback(nullptr);
}

ContextModulationConnectionsListGUI::~ContextModulationConnectionsListGUI()
{
    if (auto* b = broadcasterOf(source.get()))
        b->removeChangeListener(this);
}

juce::ChangeBroadcaster* ContextModulationConnectionsListGUI::broadcasterOf(ModulationConnectionSource* s) const
{
    return dynamic_cast<juce::ChangeBroadcaster*>(s);
}

void ContextModulationConnectionsListGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    auto* s = source.get();
    const auto connections = s != nullptr ? s->getModulationConnections() : juce::Array<ModulationConnection*>();
    if (connections == shown)
        return;

    for (int i = rows.size(); --i >= 0;)
        rows.remove(i);
    shown = connections;
    int height = 0;
    for (int i = connections.size(); --i >= 0;)
    {
        if (auto row = connections.getUnchecked(i)->createListRowComponent())
        {
            addAndMakeVisible(*row);
            height += juce::jmax(row->getHeight(), PimseyLook::rowSize / 2);
            rows.add(row.release());
        }
    }
    if (height != getHeight())
        setSize(getWidth(), height);
    else
        resized();
}

void ContextModulationConnectionsListGUI::resized()
{
    int y = 0;
    for (int i = rows.size(); --i >= 0;)
    {
        auto* row = rows.getUnchecked(i);
        row->setBounds(0, y, getWidth(), row->getHeight());
        y += row->getHeight();
    }
}
