/*
 * Checks how parameters and lists travel through XML: what saving writes, which element a load
 * picks, which stored values are taken and what undo brings back. Lists save and load from last to
 * first, handing each parameter a compact read. That read stores a value beyond the range as it
 * stands, but ignores one that is not finite or that meets a locked parameter; setValue and a redo
 * clamp. The full form, through readFromXml or the parameter's own loadFromParent, also carries
 * the id and the lock.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DBParameter.h"
#include "OnOffParameter.h"
#include "ParameterList.h"
#include "PercentageParameter.h"
#include "RatioParameter.h"
#include "SteppedParameter.h"
#include "TargetChannelParameter.h"
#include "ZOLTHistory.h"
#include "support/EveryParameterKind.h"

#include <cmath>
#include <limits>

namespace
{
std::unique_ptr<juce::XmlElement> parse(const juce::String& text)
{
    auto xml = juce::parseXML(text);
    // Only an EXPECT, since ASSERT cannot return from a function with a result; callers
    // dereference the pointer at once, so their text must be well formed.
    EXPECT_NE(xml, nullptr) << text;
    return xml;
}

// Records the order in which parameters change.
struct ChangeOrder : ParameterListener
{
    void parameterChanged(Parameter* p, ZOLTHistory*) override { names.add(p->getName()); }
    juce::StringArray names;
};

// A stored document and the value a parameter reads from it.
struct XmlCase
{
    const char* what;
    const char* xml;
    double expected;
};

// The list deletes what it holds, so a, b and c stay valid as long as the list does. Their
// defaults differ, which tells an untouched parameter from its neighbours.
struct ThreeParameters
{
    ThreeParameters()
    {
        list.setName("parameters");
        list.add(a = new SimpleParameter("a", 0.0, 10.0, 1.0));
        list.add(b = new SimpleParameter("b", 0.0, 10.0, 2.0));
        list.add(c = new SimpleParameter("c", 0.0, 10.0, 3.0));
    }
    ParameterList list;
    SimpleParameter *a, *b, *c;
};
}

TEST(ParameterList, WritesItsParametersLastToFirstEachWithAnEmptyModulationsChild)
{
    ThreeParameters t;
    t.b->setValue(nullptr, {}, true, 2.5);
    juce::XmlElement parent("state");
    t.list.saveToParent(parent, XmlAble::wholeState);

    ASSERT_EQ(parent.getNumChildElements(), 1);
    auto* element = parent.getChildElement(0);
    EXPECT_TRUE(element->hasTagName("parameters"));
    EXPECT_EQ(element->getStringAttribute("name"), "parameters");
    ASSERT_EQ(element->getNumChildElements(), 3);

    const char* names[] = { "c", "b", "a" };
    const char* values[] = { "3.0", "2.5", "1.0" };
    for (int i = 0; i < 3; ++i)
    {
        auto* p = element->getChildElement(i);
        EXPECT_TRUE(p->hasTagName("parameter"));
        // Just name and value: the id, type and lock of the full form are absent here.
        EXPECT_EQ(p->getNumAttributes(), 2);
        EXPECT_EQ(p->getStringAttribute("name"), names[i]);
        EXPECT_EQ(p->getStringAttribute("value"), values[i]);
        ASSERT_EQ(p->getNumChildElements(), 1);
        EXPECT_TRUE(p->getChildElement(0)->hasTagName("modulations"));
        EXPECT_EQ(p->getChildElement(0)->getNumChildElements(), 0);
        EXPECT_EQ(p->getChildElement(0)->getNumAttributes(), 0);
    }
}

TEST(ParameterList, ReadsBackLastToFirstEveryKindRoundTrips)
{
    // In the order addEveryParameterKind adds them, and each legal for its kind, so setValue
    // leaves the numbers unchanged and the exact comparison below can hold. The first needs 16
    // significant digits in the text.
    const double stored[] = { -7.123456789012345, 0.0, -17.8, 0.3, 0.875, 6.0, 14.0, 3.0 };

    ParameterList source;
    addEveryParameterKind(source);
    for (int i = 0; i < source.size(); ++i)
        source.getUnchecked(i)->setValue(nullptr, {}, true, stored[i]);
    juce::XmlElement parent("state");
    source.saveToParent(parent, XmlAble::presetMode);

    // Through text and back, as a file would.
    auto reparsed = parse(parent.toString());

    ParameterList target;
    addEveryParameterKind(target);
    ChangeOrder order;
    for (auto* p : target.getParameters())
        p->addParameterListener(&order);
    order.names.clear();

    target.loadFromParent(*reparsed, XmlAble::presetMode, nullptr);
    for (int i = 0; i < target.size(); ++i)
        EXPECT_EQ(target.getUnchecked(i)->getValue(), stored[i]) << target.getUnchecked(i)->getName();
    EXPECT_EQ(order.names.joinIntoString(","), "chan,stage,passes,ratio,mix,threshold,power,simple");
    // The gain is derived again on a compact read, not just the value stored: 10^(-17.8 / 20),
    // about 0.129.
    EXPECT_DOUBLE_EQ(dynamic_cast<DBParameter*>(target.getUnchecked(2))->getGain(), std::pow(10.0, -17.8 * 0.05));

    // The listener is declared after the list and so destroyed before it; it must be taken off
    // first.
    for (auto* p : target.getParameters())
        p->removeParameterListener(&order);
}

TEST(ParameterList, FindsItsElementByNameOrTheFirstWithoutOne)
{
    // The first parameters child that has the list's exact name or no name at all wins, in
    // document order. With none, the parent itself is searched, so in the third case the 5 under
    // the other name is passed over for 8.
    const XmlCase cases[] = {
        { "second child has the name",
          "<s><parameters name='other'><parameter name='a' value='5'/></parameters>"
          "<parameters name='parameters'><parameter name='a' value='6'/></parameters></s>",
          6 },
        { "first without a name comes first",
          "<s><parameters><parameter name='a' value='7'/></parameters>"
          "<parameters name='parameters'><parameter name='a' value='6'/></parameters></s>",
          7 },
        { "no qualifying child: the parent itself",
          "<s><parameters name='other'><parameter name='a' value='5'/></parameters><parameter name='a' value='8'/></s>",
          8 },
        { "no parameters child at all", "<s><parameter name='a' value='9'/></s>", 9 },
        { "list name compared exactly",
          "<s><parameters name='Parameters'><parameter name='a' value='5'/></parameters><parameter name='a' value='4'/></s>",
          4 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ThreeParameters t;
        t.list.loadFromParent(*parse(c.xml), XmlAble::wholeState, nullptr);
        EXPECT_EQ(t.a->getValue(), c.expected);
        EXPECT_EQ(t.b->getValue(), 2.0);
        EXPECT_EQ(t.c->getValue(), 3.0);
    }
}

TEST(ParameterList, CompactReadsFindTheirElement)
{
    // Names are matched in three ways: the element itself ignoring case; below parameters, a child
    // of whatever tag ignoring case; below another element, a parameter child with the exact name,
    // so gain takes 7 and not 6. 1e300 is a finite double but exceeds the largest float, about
    // 3.4e38, so the old 1 stays.
    const XmlCase cases[] = {
        { "the element itself, name ignoring case", "<parameter name='GAIN' value='4'/>", 4 },
        { "the element itself with another name", "<parameter name='other' value='4'/>", 1 },
        { "a child of parameters, ignoring case", "<parameters><x/><stepsize/><foo name='Gain' value='5'/></parameters>", 5 },
        { "a child parameter of another element, exactly",
          "<p><parameter name='Gain' value='6'/><parameter name='gain' value='7'/></p>", 7 },
        { "no element of its own", "<p><parameter name='Gain' value='6'/></p>", 1 },
        { "an attribute named like the parameter wins", "<parameter name='gain' gain='3' value='4'/>", 3 },
        { "without a value the parameter stays", "<parameter name='gain'/>", 1 },
        { "beyond the range, unclamped", "<parameter name='gain' value='25'/>", 25 },
        { "below the range, unclamped", "<parameter name='gain' value='-1e6'/>", -1e6 },
        { "not a number reads 0", "<parameter name='gain' value='loud'/>", 0 },
        { "not finite: kept", "<parameter name='gain' value='inf'/>", 1 },
        { "negative infinity: kept", "<parameter name='gain' value='-inf'/>", 1 },
        { "nan: kept", "<parameter name='gain' value='nan'/>", 1 },
        { "no float holds it: kept", "<parameter name='gain' value='1e300'/>", 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SimpleParameter p("gain", 0.0, 10.0, 1.0);
        p.readCompactXml(*parse(c.xml), XmlAble::presetMode, nullptr, {});
        EXPECT_EQ(p.getValue(), c.expected);
        EXPECT_TRUE(std::isfinite(p.getBaseValue()));
    }
}

TEST(ParameterList, StoredValuesWhoseDerivationIsNotFiniteAreIgnored)
{
    DBParameter threshold("threshold", -60.0, 12.0, -10.0);
    threshold.readCompactXml(*parse("<parameter name='threshold' value='1e300'/>"), XmlAble::wholeState, nullptr, {});
    EXPECT_EQ(threshold.getValue(), -10.0);
    // 800 / 20 gives a gain of 10^40, finite as a double but too large for the float base value,
    // so the old value stays.
    threshold.readCompactXml(*parse("<parameter name='threshold' value='800'/>"), XmlAble::wholeState, nullptr, {});
    EXPECT_EQ(threshold.getValue(), -10.0);
    EXPECT_TRUE(std::isfinite(threshold.getGain()));

    // Beyond the range but still finite once derived: taken.
    threshold.readCompactXml(*parse("<parameter name='threshold' value='40'/>"), XmlAble::wholeState, nullptr, {});
    EXPECT_EQ(threshold.getValue(), 40.0);
    EXPECT_DOUBLE_EQ(threshold.getGain(), 100.0);

    // The interface clamps again.
    threshold.setValue(nullptr, {}, true, 39.0);
    EXPECT_EQ(threshold.getValue(), 12.0);
}

TEST(ParameterList, ReadingWithAHistoryRecordsOneChangePerParameter)
{
    ThreeParameters t;
    ZOLTHistory history;
    juce::XmlElement parent("state");
    t.list.saveToParent(parent, XmlAble::presetMode);

    history.beginNewTransaction("load preset");
    // The document holds the list's current values, and an action is recorded for each parameter
    // even so. The transaction begins first, so the three actions fall into it and undo together.
    t.list.loadFromParent(parent, XmlAble::presetMode, &history);
    EXPECT_EQ(history.getNumActionsInCurrentTransaction(), 3);
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(t.a->getValue(), 1.0);
    EXPECT_EQ(t.b->getValue(), 2.0);
    EXPECT_EQ(t.c->getValue(), 3.0);
}

TEST(ParameterList, AStoredValueBeyondTheRangeUndoesAndRedoesClamped)
{
    SimpleParameter p("p", 0.0, 1.0, 0.25);
    ZOLTHistory history;
    history.beginNewTransaction("load");
    // The direct read stores 5 as it stands. A redo sets its value through the clamp, so it ends
    // at the maximum of 1 and not at the 5 that was read.
    p.readCompactXml(*parse("<parameter name='p' value='5'/>"), XmlAble::presetMode, &history, {});
    EXPECT_EQ(p.getValue(), 5.0);
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(p.getValue(), 0.25);
    EXPECT_TRUE(history.redo());
    EXPECT_EQ(p.getValue(), 1.0);
}

TEST(ParameterList, LockedParametersIgnoreCompactReadsAndPresetReads)
{
    SimpleParameter p("p", 0.0, 10.0, 1.0);
    juce::XmlElement lockIt("parameter");
    lockIt.setAttribute("locked", true);
    lockIt.setAttribute("value", 2.0);
    lockIt.setAttribute("name", "p");
    // Lock and value arrive in one read: the value 2 is taken although the same element locks the
    // parameter.
    p.readFromXml(lockIt, XmlAble::wholeState, nullptr);
    ASSERT_TRUE(p.isLocked());
    ASSERT_EQ(p.getValue(), 2.0);

    for (int mode : { XmlAble::wholeState, XmlAble::presetMode })
    {
        p.readCompactXml(*parse("<parameter name='p' value='5'/>"), mode, nullptr, {});
        EXPECT_EQ(p.getValue(), 2.0);
    }

    auto unlock = parse("<parameter name='p' value='6' locked='0'/>");
    // In preset mode the locked attribute has no effect, so the parameter stays locked and the 6
    // is ignored.
    p.readFromXml(*unlock, XmlAble::presetMode, nullptr);
    EXPECT_TRUE(p.isLocked());
    EXPECT_EQ(p.getValue(), 2.0);
    // Whole state clears the lock and takes the value in the same read; the lock held before does
    // not block it.
    p.readFromXml(*unlock, XmlAble::wholeState, nullptr);
    EXPECT_FALSE(p.isLocked());
    EXPECT_EQ(p.getValue(), 6.0);
}

TEST(ParameterList, StepElementsGoToEveryParameterReadFromTheSameParent)
{
    using MK = juce::ModifierKeys;
    auto makeList = [](ParameterList& list) {
        list.setName("parameters");
        list.add(new SimpleParameter("a", 0.0, 10.0, 1.0));
        list.add(new SimpleParameter("b", 0.0, 10.0, 1.0));
    };
    ParameterList first;
    makeList(first);
    // The stepsize element names no parameter, so b gets the 250 steps as well as a. Flags 1 is
    // shift alone.
    first.loadFromParent(*parse("<s><parameters name='parameters'><parameter name='a' value='2'/>"
                                "<stepsize flags='1' value='250'/></parameters></s>"),
                         XmlAble::wholeState, nullptr);
    for (auto* p : first.getParameters())
        EXPECT_DOUBLE_EQ(p->getStepSize(MK(MK::shiftModifier), false), 1.0 / 250);

    juce::XmlElement parent("s");
    first.saveToParent(parent, XmlAble::wholeState);
    auto* element = parent.getChildByName("parameters");
    ASSERT_NE(element, nullptr);
    // Each parameter's step elements follow its own element.
    juce::StringArray tags;
    for (auto* child : element->getChildIterator())
        tags.add(child->getTagName());
    // Both parameters now hold the entry and each writes it, so one element on loading becomes two
    // on saving.
    EXPECT_EQ(tags.joinIntoString(","), "parameter,stepsize,parameter,stepsize");

    ParameterList second;
    makeList(second);
    second.loadFromParent(parent, XmlAble::wholeState, nullptr);
    for (auto* p : second.getParameters())
    {
        EXPECT_DOUBLE_EQ(p->getStepSize(MK(MK::shiftModifier), false), 1.0 / 250);
        // The entry serves shift alone; with no key held the default of 500 steps remains.
        EXPECT_DOUBLE_EQ(p->getStepSize(MK(0), false), 1.0 / 500);
    }
}

TEST(ParameterList, StoredStepCountsAreKeptButOnlyUsableOnesAreUsed)
{
    using MK = juce::ModifierKeys;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* stored;
        double read;
        bool used;
    };
    // A count is used when it is finite and at least 1: 1 gives a step of 1 / 1 = 1, while 0.5
    // would give 2 and falls back to the default.
    const Case cases[] = {
        { "250", 250.0, true },     { "1", 1.0, true },         { "1e300", 1e300, true },
        { "-1", -1.0, false },      { "1e-300", 1e-300, false }, { "0.5", 0.5, false },
        { "0", 0.0, false },        { "inf", HUGE_VAL, false },  { "-inf", -HUGE_VAL, false },
        { "nan", nan, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        SimpleParameter p("a", 0.0, 10.0, 1.0);
        p.readCompactXml(*parse(juce::String("<s><parameter name='a' value='2'/><stepsize flags='1' value='")
                                + c.stored + "'/></s>"),
                         XmlAble::wholeState, nullptr, {});
        // Shift is held: the default is ten times finer than 1/500.
        EXPECT_DOUBLE_EQ(p.getStepSize(MK(MK::shiftModifier), false), c.used ? 1.0 / c.read : 1.0 / 5000);

        juce::XmlElement parent("s");
        p.writeCompactXml(parent, XmlAble::wholeState, {});
        auto* step = parent.getChildByName("stepsize");
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->getIntAttribute("flags"), 1);
        const double written = step->getStringAttribute("value").getDoubleValue();
        // NaN equals nothing, itself included, so it needs its own check. Counts that are not used
        // are still written back as they were read.
        if (std::isnan(c.read))
            EXPECT_TRUE(std::isnan(written));
        else
            EXPECT_EQ(written, c.read);
    }
}

TEST(ParameterList, KeysAndOrder)
{
    ParameterList list;
    auto* a = new SimpleParameter("a", 0.0, 1.0, 0.0);
    auto* b = new SimpleParameter("b", 0.0, 1.0, 0.0);
    auto* c = new SimpleParameter("c", 0.0, 1.0, 0.0);
    auto* d = new SimpleParameter("d", 0.0, 1.0, 0.0);
    c->setLabel("Cee");
    list.add(a);
    list.add(b, "shared");
    list.insert(0, c);
    // Position 99 is past the end, so d is appended; -1 further down appends too.
    list.insert(99, d, "shared");

    EXPECT_EQ(list.getNumParameters(), 4);
    EXPECT_EQ(list.getParameters(), juce::Array<Parameter*>({ c, a, b, d }));
    // Added without a key, c goes by its label and is found under Cee. For the shared key the
    // later d answers, not b.
    EXPECT_EQ(list.getKeys().joinIntoString(","), "Cee,a,shared,shared");
    EXPECT_EQ(list.getParameterForKey("shared"), d);
    EXPECT_EQ(list.getParameterForKey("Cee"), c);
    EXPECT_EQ(list.getParameterTitle(0), "Cee");
    EXPECT_EQ(list.getParameter(2), b);

    list.insert(-1, new SimpleParameter("e", 0.0, 1.0, 0.0));
    EXPECT_EQ(list.getUnchecked(4)->getName(), "e");
}

TEST(ParameterList, ClearQuickForgetsWithoutDeletingAndStopsListening)
{
    SimpleParameter a("a", 0.0, 1.0, 0.0);
    {
        ParameterList list;
        list.add(&a);
        // The parameter lives on the stack: without this call the list would delete it when the
        // scope ends.
        list.clearQuick();
        EXPECT_EQ(list.size(), 0);
    }
    // The list is gone; a change message of the parameter must not reach it.
    a.setValue(nullptr, {}, true, 0.5);
    // Delivers a waiting change message here instead of leaving it to the message loop, so a
    // listener left behind would be called within the test.
    a.dispatchPendingMessages();
    EXPECT_EQ(a.getValue(), 0.5);
}

TEST(ParameterList, FullFormRoundTripForEveryKind)
{
    // The first three pairs differ in name, so the target must take its name from the document.
    // Both channel parameters are named chan, so there the id alone tells them apart.
    auto check = [](Parameter& source, Parameter& target, double v) {
        source.setValue(nullptr, {}, true, v);
        juce::XmlElement parent("owner");
        source.saveToParent(parent, XmlAble::wholeState);
        auto* e = parent.getChildByName("parameter");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getStringAttribute("type"), "parameter");
        EXPECT_EQ(e->getStringAttribute("id").length(), 32);
        EXPECT_FALSE(e->hasAttribute("locked"));
        ASSERT_NE(e->getChildByName("modulations"), nullptr);
        target.loadFromParent(*parse(parent.toString()), XmlAble::wholeState, nullptr);
        EXPECT_EQ(target.getValue(), v);
        EXPECT_EQ(target.getName(), source.getName());
        EXPECT_EQ(target.getId(), source.getId());
    };
    DBParameter d1("t", -60, 12, 0), d2("t2", -60, 12, 0);
    check(d1, d2, -3.3);
    PercentageParameter p1("m", 1, 0, 1), p2("m2", 1, 0, 1);
    check(p1, p2, 0.123);
    SteppedParameter s1("s", 0, 10, 0, true), s2("s2", 0, 10, 0, true);
    check(s1, s2, 9);
    TargetChannelParameter c1, c2;
    check(c1, c2, 4);
}
