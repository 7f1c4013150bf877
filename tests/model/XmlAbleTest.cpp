/*
 * Fixes the stored form of XmlAble objects and the behaviour of the factories that make them.
 * Saving adds a child whose tag comes from the class word, writes type and id, then lets
 * writeToXml add the rest; loading finds the first child with that tag, takes over its id and
 * calls readFromXml. Small classes with one or two integers make each step visible. The factory
 * tests then check how create links and names a product, and what is left when the factory goes
 * first.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "XmlAble.h"
#include "XmlAbleFactory.h"
#include "XmlAbleFactoryProduct.h"
#include "SimpleNamableObject.h"
#include "support/ChangeCounter.h"
#include "support/XmlAttributeNames.h"

namespace
{
class StoredThing : public virtual XmlAble
{
public:
    // The base is virtual, so this initialiser counts only when StoredThing itself is the complete
    // object. A subclass that wants a prefix has to pass it to XmlAble directly.
    explicit StoredThing(const juce::String& prefix = {}) : XmlAble(prefix) {}

    XMLABLE_CLASS_WORD(StoredThing)
    void writeToXml(juce::XmlElement& e, int) override { e.setAttribute("a", a); }
    void readFromXml(const juce::XmlElement& e, int, ZOLTHistory*) override
    {
        // The mode is taken from the object and not from the argument, to show that it is set
        // while the reader runs. A modeSeen of -1 means the reader was not called.
        modeSeen = getLoadMode();
        // The current value is the fallback, so an element without the attribute leaves it alone.
        a = e.getIntAttribute("a", a);
    }

    int a = 0;
    int modeSeen = -1;
};

// Declares the set again: reads and writes more, under its own tag.
class MoreStoredThing : public StoredThing
{
public:
    XMLABLE_CLASS_WORD(MoreStoredThing)
    void writeToXml(juce::XmlElement& e, int mode) override
    {
        // The base writes first, which puts "a" before "b" in the element; the attribute order is
        // compared below.
        StoredThing::writeToXml(e, mode);
        e.setAttribute("b", b);
    }
    void readFromXml(const juce::XmlElement& e, int mode, ZOLTHistory* h) override
    {
        StoredThing::readFromXml(e, mode, h);
        b = e.getIntAttribute("b", b);
    }
    int b = 0;
};

// Declares nothing: shares its base's tag, type word, reader and writer.
class PlainSubThing : public StoredThing
{
};
} // namespace

TEST(XmlAble, SavesTagTypeAndIdFirstThenOwnContent)
{
    StoredThing thing;
    thing.a = 5;
    juce::XmlElement parent("parent");
    thing.saveToParent(parent, XmlAble::wholeState);

    ASSERT_EQ(parent.getNumChildElements(), 1);
    auto* e = parent.getChildElement(0);
    EXPECT_EQ(e->getTagName(), "storedthing");
    EXPECT_EQ(attributeNames(*e), (std::vector<juce::String> { "type", "id", "a" }));
    EXPECT_EQ(e->getStringAttribute("type"), "storedthing");
    const auto id = e->getStringAttribute("id");
    // The id is stored as a UUID in 32 lower-case hex digits without dashes.
    EXPECT_EQ(id.length(), 32);
    EXPECT_TRUE(id.containsOnly("0123456789abcdef"));
    EXPECT_EQ(id, thing.getIdText());
}

TEST(XmlAble, PrefixGoesIntoTheTagButNotTheType)
{
    // The prefix is put in lower case along with the class word. The type leaves it out, so it
    // still names the class alone.
    StoredThing thing("Offline");
    juce::XmlElement parent("parent");
    thing.saveToParent(parent, 0);
    EXPECT_EQ(parent.getChildElement(0)->getTagName(), "offlinestoredthing");
    EXPECT_EQ(parent.getChildElement(0)->getStringAttribute("type"), "storedthing");

    thing.setTagPrefix({});
    EXPECT_EQ(thing.getTagName(), "storedthing");
}

TEST(XmlAble, SubclassThatDeclaresNothingSharesTheBaseForm)
{
    PlainSubThing thing;
    EXPECT_EQ(thing.getTagName(), "storedthing");
    EXPECT_EQ(thing.getTypeName(), "storedthing");
}

TEST(XmlAble, EachSetCallsItsOwnClassesOperationsButTheTypeIsTheMostDerived)
{
    MoreStoredThing thing;
    thing.a = 1;
    thing.b = 2;
    juce::XmlElement parent("parent");
    thing.saveToParent(parent, 0);
    // The qualified call picks StoredThing's own version of the set, so its tag and its writer are
    // used and "b" is missing. The type is still asked from the object itself and stays
    // "morestoredthing".
    thing.StoredThing::saveToParent(parent, 0);

    auto* own = parent.getChildElement(0);
    EXPECT_EQ(own->getTagName(), "morestoredthing");
    EXPECT_EQ(attributeNames(*own), (std::vector<juce::String> { "type", "id", "a", "b" }));

    auto* base = parent.getChildElement(1);
    EXPECT_EQ(base->getTagName(), "storedthing");
    EXPECT_EQ(base->getStringAttribute("type"), "morestoredthing");
    EXPECT_EQ(attributeNames(*base), (std::vector<juce::String> { "type", "id", "a" }));
}

TEST(XmlAble, RoundTripRestoresContentAndIdentity)
{
    StoredThing source;
    source.a = 42;
    juce::XmlElement parent("parent");
    source.saveToParent(parent, 0);

    StoredThing copy;
    copy.loadFromParent(parent, XmlAble::presetMode, nullptr);
    EXPECT_EQ(copy.a, 42);
    EXPECT_EQ(copy.getId(), source.getId());
    // The mode is visible only during the read; afterwards the object is back at noLoad.
    EXPECT_EQ(copy.modeSeen, XmlAble::presetMode);
    EXPECT_EQ(copy.getLoadMode(), XmlAble::noLoad);
}

TEST(XmlAble, MissingElementChangesNothing)
{
    StoredThing thing;
    thing.a = 3;
    const auto id = thing.getId();
    ChangeCounter changes(thing);
    juce::XmlElement parent("parent");
    // The 9 would show up in the object if a child with a foreign tag were read.
    parent.createNewChildElement("otherthing")->setAttribute("a", 9);

    thing.loadFromParent(parent, 0, nullptr);
    EXPECT_EQ(thing.a, 3);
    EXPECT_EQ(thing.getId(), id);
    EXPECT_EQ(thing.modeSeen, -1);
    EXPECT_EQ(thing.getLoadMode(), XmlAble::noLoad);
    EXPECT_EQ(changes.deliver(), 0);
}

TEST(XmlAble, OnlyADifferentIdSendsAChangeMessage)
{
    StoredThing thing;
    ChangeCounter changes(thing);

    juce::XmlElement same("parent");
    // Loading the id the object already has counts as no change, so only the second element, with
    // a new Uuid, sends a message.
    same.createNewChildElement("storedthing")->setAttribute("id", thing.getIdText());
    thing.loadFromParent(same, 0, nullptr);
    EXPECT_EQ(changes.deliver(), 0);

    const juce::Uuid other;
    juce::XmlElement different("parent");
    different.createNewChildElement("storedthing")->setAttribute("id", other.toString());
    thing.loadFromParent(different, 0, nullptr);
    EXPECT_EQ(changes.deliver(), 1);
    EXPECT_EQ(thing.getId(), other);
}

TEST(XmlAble, MissingIdKeepsTheIdentity)
{
    StoredThing thing;
    const auto id = thing.getId();
    juce::XmlElement parent("parent");
    parent.createNewChildElement("storedthing")->setAttribute("a", 7);
    thing.loadFromParent(parent, 0, nullptr);
    EXPECT_EQ(thing.getId(), id);
    EXPECT_EQ(thing.a, 7);
}

TEST(XmlAble, OnlyTheFirstOfTwoChildrenWithTheTagIsRead)
{
    juce::XmlElement parent("parent");
    parent.createNewChildElement("storedthing")->setAttribute("a", 1);
    parent.createNewChildElement("storedthing")->setAttribute("a", 2);
    StoredThing thing;
    thing.loadFromParent(parent, 0, nullptr);
    EXPECT_EQ(thing.a, 1);
}

TEST(IdObject, RenewIdGivesAFreshIdentityWithAMessage)
{
    StoredThing thing;
    const auto id = thing.getId();
    ChangeCounter changes(thing);
    thing.renewId();
    EXPECT_NE(thing.getId(), id);
    EXPECT_EQ(changes.deliver(), 1);
    // Two objects made one after the other must not share an id.
    EXPECT_NE(StoredThing().getId(), StoredThing().getId());
}

namespace
{
class MadeThing : public XmlAbleFactoryProduct, public SimpleNamableObject
{
public:
    // With no argument the name is empty, which is how a factory recognises a product it still has
    // to name.
    explicit MadeThing(const juce::String& initialName = {}) { SimpleNamableObject::setName(initialName); }
    XMLABLE_CLASS_WORD(MadeThing)
    void writeToXml(juce::XmlElement&, int) override {}
    void readFromXml(const juce::XmlElement&, int, ZOLTHistory*) override {}
    using SimpleNamableObject::setName;
};

class Factory : public XmlAbleFactory
{
public:
    explicit Factory(juce::String productName = {}) : productName(std::move(productName)) {}
    juce::String getName() override { return "X"; }
    bool canCreate(const juce::XmlElement&) override { return true; }
    std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement*) override
    {
        // Lets a test check that create passes a null product on without trying to link or name
        // it.
        if (makeNothing)
            return nullptr;
        return std::make_unique<MadeThing>(productName);
    }
    juce::String productName;
    bool makeNothing = false;
};

// Stands in for a product class: XmlAbleFactoryT gets the tag to recognise from this static
// function.
struct ElementClassWord
{
    static juce::String getStaticTypeName() { return "multifxchainelement"; }
};
} // namespace

TEST(XmlAbleFactory, CreateLinksAndNamesFreshUnnamedProducts)
{
    Factory factory;
    // A null element asks for a fresh product, which takes the factory's name "X" as it has none
    // of its own.
    auto fresh = factory.create(nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getFactory(), &factory);
    EXPECT_EQ(fresh->getName(), "X");
    EXPECT_EQ(fresh->getIconName(), "star");

    Factory naming("own");
    EXPECT_EQ(naming.create(nullptr)->getName(), "own");

    juce::XmlElement stored("madething");
    // A product made from a stored element stays unnamed even if its name is empty, since the name
    // is left to what the element holds.
    EXPECT_EQ(factory.create(&stored)->getName(), "");

    factory.makeNothing = true;
    EXPECT_EQ(factory.create(nullptr), nullptr);
}

TEST(XmlAbleFactory, ProductsForgetADeletedFactory)
{
    auto factory = std::make_unique<Factory>();
    auto product = factory->create(nullptr);
    // The product outlives its factory here, so its link must turn to null and the icon name must
    // come from the default.
    factory.reset();
    EXPECT_EQ(product->getFactory(), nullptr);
    EXPECT_EQ(product->getIconName(), "star");
}

TEST(XmlAbleFactory, TypedFactoryRecognisesItsTagIgnoringCase)
{
    // canCreate is not overridden, so the answers below come from the template's comparison of the
    // tag with the class word. createObject may return null because recognising an element makes
    // no product.
    struct TypedFactory : XmlAbleFactoryT<ElementClassWord>
    {
        juce::String getName() override { return "typed"; }
        std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement*) override { return nullptr; }
    } factory;

    EXPECT_TRUE(factory.canCreate(juce::XmlElement("MultiFXChainElement")));
    EXPECT_TRUE(factory.canCreate(juce::XmlElement("multifxchainelement")));
    EXPECT_FALSE(factory.canCreate(juce::XmlElement("brevalto")));
    EXPECT_TRUE(factory.isAvailable(true));
    EXPECT_EQ(factory.getIconName(), "star");
}
