/*
 * Drives the list through fake connections and a fake source and checks its row count, its height
 * and its reaction to change messages. A test fills the source's array, sends a change message and
 * has it dispatched at once, upon which the list asks each connection for a row component. The
 * source may also die before the list.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ContextModulationConnectionsListGUI.h"
#include "ModulationConnection.h"

namespace
{
struct FakeConnection : ModulationConnection
{
    explicit FakeConnection(int h) : rowHeight(h) {}
    ModulationSource* getSource() override { return nullptr; }
    int getIndex() override { return 0; }
    void setHighlighted(bool) override {}
    bool isHighlighted() override { return false; }
    void setRestricted(bool) override {}
    void writeToParent(juce::XmlElement&, int) override {}
    void readFromXml(const juce::XmlElement&, int, ZOLTHistory*) override {}
    std::unique_ptr<juce::Component> createListRowComponent() override
    {
        // Counts row requests, so that a rebuild shows: a second message with unchanged
        // connections must leave this at 1.
        ++made;
        auto c = std::make_unique<juce::Component>();
        c->setSize(10, rowHeight);
        return c;
    }
    int rowHeight, made = 0;
};

struct FakeSource : ModulationConnectionSource
{
    juce::Array<ModulationConnection*> getModulationConnections() override { return connections; }
    juce::Array<ModulationConnection*> connections;
};
}

TEST(ContextModulationConnectionsList, EmptyWithoutConnectionsAndRebuiltOnlyOnChange)
{
    FakeSource source;
    ContextModulationConnectionsListGUI list(&source);
    EXPECT_EQ(list.getNumRows(), 0);
    EXPECT_EQ(list.getHeight(), 0);

    FakeConnection tall(30), small(4);
    source.connections = { &tall, &small };
    source.sendChangeMessage();
    // sendChangeMessage only queues the callback; dispatching it here updates the list without a
    // running message loop.
    source.dispatchPendingMessages();
    EXPECT_EQ(list.getNumRows(), 2);
    // A row counts at least half a look row.
    EXPECT_EQ(list.getHeight(), 30 + 12);

    source.sendChangeMessage();
    source.dispatchPendingMessages();
    EXPECT_EQ(tall.made, 1) << "the same connections keep their rows";
}

TEST(ContextModulationConnectionsList, SurvivesItsSource)
{
    auto source = std::make_unique<FakeSource>();
    ContextModulationConnectionsListGUI list(source.get());
    // The source goes first, so the callback below must cope without it.
    source.reset();
    list.changeListenerCallback(nullptr);
    EXPECT_EQ(list.getNumRows(), 0);
}
