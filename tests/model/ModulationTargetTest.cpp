/*
 * Pins down that a parameter has the interface of a modulation target but gets no connection here:
 * stored entries are kept without being connected, sources are turned down and the menu stays
 * empty. The fakes supply just enough to try this. The source counts how often it is asked for a
 * connection, which shows whether a refusal came before the source was reached. Providers get to a
 * parameter through an info object that is added, set or removed.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DBParameter.h"
#include "ModulationSource.h"
#include "ModulationSourceProvider.h"
#include "OnOffParameter.h"
#include "ZOLTHistory.h"

namespace
{
// A parse error fails the test but does not stop it, and null is returned. Callers dereference the
// result at once, so the text must be well formed.
std::unique_ptr<juce::XmlElement> parse(const juce::String& text)
{
    auto xml = juce::parseXML(text);
    EXPECT_NE(xml, nullptr);
    return xml;
}

struct FakeSource : ModulationSource
{
    juce::String getSourceId() override { return "0123456789abcdef0123456789abcdef"; }
    ModulationConnection* createConnection(ModulationTarget&, int) override
    {
        // Counted even though no connection is made: the tests care whether the target asks at
        // all.
        ++connectionsAsked;
        return nullptr;
    }
    int connectionsAsked = 0;
};

struct FakeProvider : ModulationSourceProvider
{
    juce::String getProviderName() override { return "fake"; }
    juce::String getProviderIconName() override { return "star"; }
    // Points into this object, so the provider has to outlive every use of the returned array.
    juce::Array<ModulationSource*> getModulationSources() override { return { &source }; }
    void addSourcesToMenu(juce::PopupMenu& menu, int firstId) override { menu.addItem(firstId, "source"); }
    ModulationSource* createSource(const juce::XmlElement&) override { return nullptr; }
    FakeSource source;
};

// Gives the info providers of its own, as an element would hand on.
struct InfoWithProvider : ModulationInfo
{
    // Fills the inherited list directly. The pointer is borrowed, so the provider must outlive the
    // info.
    explicit InfoWithProvider(ModulationSourceProvider* p) { sourceProviders.add(p); }
};

int countItems(const juce::PopupMenu& menu)
{
    int n = 0;
    // Steps through the top level only, without entering submenus. It also stops at separators, so
    // 0 means that nothing whatever was added.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        ++n;
    return n;
}
}

TEST(ModulationTarget, EveryStoredParameterCarriesOneEmptyModulationsChild)
{
    DBParameter p("gain", -24.0, 24.0, 0.0);
    juce::XmlElement full("owner");
    p.saveToParent(full, XmlAble::wholeState);
    auto compact = p.createCompactXml({}, XmlAble::wholeState);

    // Both written forms, the element added to an owner and the compact one, have to pass the same
    // checks.
    for (auto* e : { full.getChildElement(0), compact.get() })
    {
        ASSERT_NE(e, nullptr);
        // Exactly one child, present even though there is nothing to store in it.
        ASSERT_EQ(e->getNumChildElements(), 1);
        auto* modulations = e->getChildByName("modulations");
        ASSERT_NE(modulations, nullptr);
        EXPECT_EQ(modulations->getNumChildElements(), 0);
    }
}

TEST(ModulationTarget, StoredModulationsAreKeptAndConnectNothing)
{
    OnOffParameter p("power", true);
    EXPECT_EQ(p.getPendingModulations(), nullptr);

    p.readCompactXml(*parse("<parameter name='power' value='0'/>"), XmlAble::presetMode, nullptr, {});
    EXPECT_EQ(p.getPendingModulations(), nullptr);

    // Here the entry is kept as a pending copy, yet the list of connections stays empty.
    p.readCompactXml(*parse("<parameter name='power' value='1'><modulations>"
                            "<modulation sourceid='0123456789abcdef0123456789abcdef' amount='0.5'/>"
                            "</modulations></parameter>"),
                     XmlAble::presetMode, nullptr, {});
    ASSERT_NE(p.getPendingModulations(), nullptr);
    EXPECT_EQ(p.getPendingModulations()->getNumChildElements(), 1);
    EXPECT_TRUE(p.getConnections().isEmpty());

    // An element without a "modulations" child leaves the kept copy alone.
    p.readCompactXml(*parse("<parameter name='power' value='0'/>"), XmlAble::presetMode, nullptr, {});
    ASSERT_NE(p.getPendingModulations(), nullptr);
    EXPECT_EQ(p.getPendingModulations()->getNumChildElements(), 1);

    // Writing still gives an empty child: kept entries are not connections.
    auto written = p.createCompactXml({}, XmlAble::presetMode);
    EXPECT_EQ(written->getChildByName("modulations")->getNumChildElements(), 0);
}

TEST(ModulationTarget, NoSourceIsEverAccepted)
{
    OnOffParameter p("power", true);
    FakeSource source;
    // An empty set of sources is accepted or not depending on the flag alone; as soon as a source
    // is in the set, the flag makes no difference.
    EXPECT_TRUE(p.acceptsSources({}, true));
    EXPECT_FALSE(p.acceptsSources({}, false));
    EXPECT_FALSE(p.acceptsSources({ &source }, true));
    EXPECT_FALSE(p.acceptsSources({ &source }, false));
    EXPECT_FALSE(p.acceptsSource(&source));

    ZOLTHistory history;
    EXPECT_EQ(p.connect(&source, 0, &history), nullptr);
    EXPECT_TRUE(p.connectSources({ &source }, 0, &history).isEmpty());
    // Both connect calls were refused before the source was asked, so its null result is not what
    // made them fail.
    EXPECT_EQ(source.connectionsAsked, 0);
    EXPECT_FALSE(p.hasHighlightedConnection());
    // There is no connection to highlight, so the request leaves no trace.
    p.setConnectionsHighlighted(true);
    EXPECT_FALSE(p.hasHighlightedConnection());
}

TEST(ModulationTarget, MenuHasNoModulationEntriesWithoutAList)
{
    OnOffParameter p("power", true);
    FakeProvider provider;
    InfoWithProvider info(&provider);
    p.addModulationInfo(&info);
    EXPECT_EQ(p.getSourceProviders().size(), 1);

    // Providers alone are not enough: connections need the list this program does not have.
    juce::PopupMenu menu;
    p.addModulationMenuItems(menu, 0);
    EXPECT_EQ(countItems(menu), 0);

    // Nothing in the empty menu stands behind this result, so it must neither connect anything nor
    // alter the value, which is still 1.0 for "on".
    p.handleModulationMenuResult(100, nullptr, 0);
    EXPECT_TRUE(p.getConnections().isEmpty());
    EXPECT_EQ(p.getValue(), 1.0);

    // Takes the providers of this info away again, not just the link to the info object.
    p.removeModulationInfo(&info);
    EXPECT_TRUE(p.getSourceProviders().isEmpty());
}

TEST(ModulationTarget, SetModulationInfoReplacesWhatWasThere)
{
    OnOffParameter p("power", true);
    FakeProvider first, second;
    InfoWithProvider a(&first), b(&second);
    p.addModulationInfo(&a);
    // Setting is not adding: the provider from "a" is dropped, so one provider remains and not
    // two.
    p.setModulationInfo(&b);
    ASSERT_EQ(p.getSourceProviders().size(), 1);
    EXPECT_EQ(p.getSourceProviders()[0], &second);
    // The parameter itself is passed as the info. What to remove is then read from the same object
    // that is being changed, and the list must still end up empty.
    p.removeModulationInfo(&p);
    EXPECT_TRUE(p.getSourceProviders().isEmpty());
}

TEST(ModulationTarget, ModesAndBuffer)
{
    DBParameter db("gain", -24.0, 24.0, 0.0);
    OnOffParameter onOff("power", true);
    // The two parameter kinds differ here: the decibel one is not additive, the switch is.
    EXPECT_FALSE(db.isAdditiveModulation());
    EXPECT_FALSE(db.areContributionsAdditive());
    EXPECT_TRUE(onOff.isAdditiveModulation());
    EXPECT_TRUE(onOff.isModulationTarget());
    EXPECT_EQ(onOff.getOwnerName(), "power");

    onOff.setNumModulationSamples(64);
    auto* samples = onOff.getModulationSamples();
    ASSERT_NE(samples, nullptr);
    // Index 63 is the last of the 64 samples, so this checks both that the buffer is long enough
    // and that it starts out zeroed.
    EXPECT_EQ(samples[63], 0.0f);
    onOff.setNumModulationSamples(16);
    EXPECT_EQ(onOff.getNumModulationSamples(), 16);
    // Only the reported count drops to 16. The same buffer stays in use, so a pointer fetched
    // before remains valid after a smaller size is set.
    EXPECT_EQ(onOff.getModulationSamples(), samples);  // never shrinks
    onOff.setRestricted(true);
    EXPECT_TRUE(onOff.isRestricted());
}
