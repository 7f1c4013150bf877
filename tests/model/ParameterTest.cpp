/*
 * Drives parameters through setValue, drags, text, XML and undo, and watches what comes out. A
 * change can show in three places: direct calls to a ParameterListener, change messages counted by
 * ChangeCounter::deliver, and items in a ZOLTHistory. Many tests therefore make one call and then
 * check all three, since a request that changes nothing has to stay silent in each. Drags work in
 * a fixed order: snapshotNormalisedValue, any number of setFromDrag calls, then addHistoryItem to
 * record the whole move.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <functional>

#include "OnOffParameter.h"
#include "ParameterChangeHistoryItem.h"
#include "ParameterSlider.h"
#include "SimpleParameter.h"
#include "UndoableParameterChange.h"
#include "ZOLTHistory.h"
#include "support/ChangeCounter.h"

#include <cmath>

namespace
{
// The value is read back inside the callback, so lastValue also proves that listeners run after
// the new value is in place. lastHistory shows which history travelled with the change.
struct CountingListener : ParameterListener
{
    void parameterChanged(Parameter* p, ZOLTHistory* h) override
    {
        ++calls;
        lastValue = p->getValue();
        lastHistory = h;
    }
    int calls = 0;
    double lastValue = 0;
    ZOLTHistory* lastHistory = nullptr;
};

// Halving makes the recalculated number differ from the one passed in, while the tests still
// expect getValue() to give the unhalved value. The recalculator's result is thus kept apart from
// the value that was set.
struct HalvingRecalculator : ParamaterRecalculator
{
    float recalculate(Parameter*, float derived) override
    {
        ++calls;
        seen = derived;
        return derived * 0.5f;
    }
    int calls = 0;
    float seen = 0;
};

// Rounds because of integerValued alone, with no options added. Its rounding therefore happens
// during the derivation, unlike that of a choice, which is rounded before the comparison with the
// held value.
struct IntegerParameter : SimpleParameter
{
    IntegerParameter() : SimpleParameter("steps", 0, 10, 2) { integerValued = true; }
};

// NaN compares unequal to everything, itself included, so a plain "is it different from the held
// value" check would let it through as a change.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(Parameter, ConstructionAssignsAndDerivesTheDefaultOnce)
{
    SimpleParameter p("gain", -24, 24, 6);
    EXPECT_EQ(p.getValue(), 6);
    EXPECT_EQ(p.getBaseValue(), 6.0f);
    EXPECT_EQ(p.getName(), "gain");
    // The constructor's message reaches nobody (a broadcaster drops messages while it has no listener).
    ChangeCounter changes(p);

    CountingListener listener;
    p.addParameterListener(&listener);
    ZOLTHistory history;
    // Asking for the 6 already held must leave no trace: no message, no listener call and no undo
    // step, even though a history is passed.
    p.setValue(&history, "x", true, 6);
    EXPECT_EQ(changes.deliver(), 0);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(history.getNumActionsInCurrentTransaction(), 0);
    EXPECT_FALSE(history.canUndo());
}

TEST(Parameter, NaNChangesNothing)
{
    SimpleParameter p("p", 0, 1, 0.5);
    ChangeCounter changes(p);
    changes.reset();
    p.setValue(nullptr, {}, true, notANumber);
    EXPECT_EQ(p.getValue(), 0.5);
    EXPECT_EQ(changes.deliver(), 0);
}

TEST(Parameter, ClampsAndRoundsChoices)
{
    struct Case
    {
        bool onOff;
        double input, expected;
    };
    // Plain parameters only clamp. The switch also rounds to a whole choice, where exactly 0.5
    // goes to the even neighbour 0, and 7 and -7 end at the limits 1 and 0.
    const Case cases[] = {
        { false, 5, 1 }, { false, -3, 0 }, { false, 0.25, 0.25 },
        { true, 0.4, 0 }, { true, 0.5, 0 }, { true, 0.6, 1 }, { true, 7, 1 }, { true, -7, 0 },
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<SimpleParameter> p;
        // An input below 0.5 starts the switch on, so that reaching 0 takes a real change; 0.6 and
        // 7 start from off for the same reason.
        if (c.onOff)
            p = std::make_unique<OnOffParameter>("switch", c.input < 0.5 ? true : false);
        else
            p = std::make_unique<SimpleParameter>("plain", 0, 1, 0.5);
        p->setValue(nullptr, {}, true, c.input);
        EXPECT_EQ(p->getValue(), c.expected) << "input " << c.input << (c.onOff ? " on/off" : " plain");
        // The base value is a float, so the expected double is narrowed before the exact
        // comparison.
        EXPECT_EQ(p->getBaseValue(), static_cast<float>(c.expected));
    }
}

// A value that clamps (or, for a choice, rounds) to the one held is no change: a meter asking again and again
// for a level below its range, as in silence, tells nobody.
TEST(Parameter, ValueThatClampsOrRoundsToTheHeldOneChangesNothing)
{
    struct Case
    {
        bool choice;
        double held, asked;
    };
    // The held values sit where the request ends up: -4000 clamps to -128, 1e9 to 128, 2.4 rounds
    // to 2 and 11 clamps to 8.
    const Case cases[] = { { false, -128, -4000 }, { false, 128, 1e9 }, { true, 2, 2.4 }, { true, 8, 11 } };
    for (const auto& c : cases)
    {
        SimpleParameter p("p", c.choice ? 0 : -128, c.choice ? 8 : 128, 0);
        // Adding options is what turns the parameter into a choice and switches on the rounding.
        // Nine of them cover each whole value from 0 to 8.
        if (c.choice)
            for (int i = 0; i <= 8; ++i)
                p.addOption(new ParameterOption(juce::String(i), juce::String(), i));
        p.setValue(nullptr, {}, true, c.held);
        CountingListener listener;
        p.addParameterListener(&listener);
        ChangeCounter changes(p);
        // Setting the held value may itself have sent a message, so the counter is cleared before
        // the request under test.
        changes.reset();
        listener.calls = 0;
        ZOLTHistory history;
        p.setValue(&history, "x", true, c.asked);
        EXPECT_EQ(p.getValue(), c.held) << c.asked;
        EXPECT_EQ(changes.deliver(), 0) << c.asked;
        EXPECT_EQ(listener.calls, 0) << c.asked;
        EXPECT_FALSE(history.canUndo()) << c.asked;
    }
}

TEST(Parameter, HalvesRoundToEvenForChoices)
{
    SimpleParameter p("choice", 0, 8, 0);
    for (int i = 0; i <= 8; ++i)
        p.addOption(new ParameterOption(juce::String(i), juce::String(), i));
    // Two halves are needed to tell the rules apart: rounding halves upwards would give 3 and 4,
    // while rounding to even gives 2 and 4.
    p.setValue(nullptr, {}, true, 2.5);
    EXPECT_EQ(p.getValue(), 2);
    p.setValue(nullptr, {}, true, 3.5);
    EXPECT_EQ(p.getValue(), 4);
}

TEST(Parameter, NormalisedValues)
{
    SimpleParameter p("p", -24, 24, 12);
    // The normalised value is the distance from the minimum over the range length: (12 + 24) / 48
    // = 0.75. Going back, 0.25 * 48 - 24 = -12.
    EXPECT_DOUBLE_EQ(p.getNormalised(), 0.75);
    EXPECT_DOUBLE_EQ(p.getNormalisedDefault(), 0.75);
    p.setNormalised(nullptr, true, 0.25);
    EXPECT_DOUBLE_EQ(p.getValue(), -12);
    EXPECT_DOUBLE_EQ(p.getRangeLength(), 48);

    // With minimum equal to maximum the range length is 0 and the usual division would not give a
    // finite number. The value itself, 3, is returned instead, even though it lies outside 0 to 1.
    SimpleParameter empty("empty", 3, 3, 3);
    EXPECT_EQ(empty.getNormalised(), 3);
    EXPECT_TRUE(std::isfinite(empty.getNormalisedDefault()));
    EXPECT_EQ(empty.getNormalisedDefault(), 3);
}

TEST(Parameter, ALinkedParameterFollowsWithTheDrivingHistory)
{
    SimpleParameter b("b", 0, 1, 0.3);
    SimpleParameter a("a", 0, 1, 0.9);
    // Registering a parameter as a listener brings it to the other's value at once, so a drops
    // from 0.9 to 0.3 before b has changed. A plain listener such as CountingListener gets no call
    // on registration.
    b.addParameterListener(&a);
    EXPECT_DOUBLE_EQ(a.getValue(), 0.3);

    ZOLTHistory history;
    history.beginNewTransaction("t");
    // Only b is given the history. It is handed on with the notification, and a uses it to record
    // its own step, so one undo takes both back to 0.3.
    b.setValue(&history, {}, true, 0.7);
    EXPECT_DOUBLE_EQ(a.getValue(), 0.7);
    // Each records its own step in the same transaction.
    EXPECT_EQ(history.getNumActionsInCurrentTransaction(), 2);
    history.undo();
    EXPECT_DOUBLE_EQ(a.getValue(), 0.3);
    EXPECT_DOUBLE_EQ(b.getValue(), 0.3);
}

TEST(Parameter, ListenersAreCalledOnceEachAfterTheChange)
{
    SimpleParameter p("p", 0, 1, 0);
    CountingListener l;
    p.addParameterListener(&l);
    // The second registration of the same listener is ignored; otherwise one change would count as
    // two calls.
    p.addParameterListener(&l);
    ZOLTHistory history;
    p.setValue(&history, {}, true, 0.5);
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.lastValue, 0.5);
    EXPECT_EQ(l.lastHistory, &history);
    p.removeParameterListener(&l);
    p.setValue(nullptr, {}, true, 0.6);
    EXPECT_EQ(l.calls, 1);
}

TEST(Parameter, DragMovesFromTheSnapshot)
{
    SimpleParameter p("p", 0, 10, 2.5);
    EXPECT_DOUBLE_EQ(p.snapshotNormalisedValue(), 0.25);
    // The distance times the step is added to the snapshot: 0.25 + 50 * 0.002 = 0.35. The next
    // call gives 0.25 + 2 = 2.25, which clamps to 1 and so to the maximum of 10.
    p.setFromDrag(50, 0.002);
    EXPECT_NEAR(p.getNormalised(), 0.35, 1e-12);
    p.setFromDrag(1000, 0.002);
    EXPECT_EQ(p.getValue(), 10);
}

TEST(Parameter, TitleAndDocKey)
{
    SimpleParameter p("attack", 0, 1, 0);
    EXPECT_EQ(p.getTitle(), "attack");
    // Until a doc key is set, it is the name with its first letter in upper case.
    EXPECT_EQ(p.getDocKey(), "Attack");
    p.setDocKey("key");
    EXPECT_EQ(p.getDocKey(), "key");

    ChangeCounter changes(p);
    changes.reset();
    // Label and description each send one change message although the value stays the same, so a
    // display can refresh its text.
    p.setLabel("Attack time");
    EXPECT_EQ(p.getTitle(), "Attack time");
    EXPECT_EQ(changes.deliver(), 1);
    p.setDescription("tip");
    EXPECT_EQ(changes.deliver(), 1);
    EXPECT_EQ(p.getDescription(), "tip");
}

// A value that the integer rounding of the derivation brings back to the one held still runs the flow (the
// rounding comes after the comparison), without an undo item; one that clamps to the held value is no change
// at all and runs nothing.
TEST(Parameter, UnchangedAfterRoundingStillRunsTheFlowButClampingToTheHeldValueRunsNothing)
{
    IntegerParameter integer;
    SimpleParameter atMax("max", 0, 1, 1);
    struct Case
    {
        SimpleParameter* p;
        double input, expected;
        int runs;
    };
    // For the integer parameter 2.3 differs from the held 2, so the flow starts, and the rounding
    // then gives 2 again. For the other one 5 becomes 1 before the comparison and equals what is
    // held.
    for (const auto& c : { Case { &integer, 2.3, 2, 1 }, Case { &atMax, 5, 1, 0 } })
    {
        HalvingRecalculator recalc;
        CountingListener listener;
        ChangeCounter changes(*c.p);
        changes.reset();
        c.p->setRecalculator(&recalc);
        c.p->addParameterListener(&listener);
        ZOLTHistory history;

        c.p->setValue(&history, {}, true, c.input);
        EXPECT_EQ(c.p->getValue(), c.expected);
        EXPECT_EQ(recalc.calls, c.runs);
        // Without a run, seen keeps its initial 0 and says nothing about the value, so it is
        // checked only when a run is expected.
        if (c.runs > 0)
            EXPECT_EQ(recalc.seen, static_cast<float>(c.expected));
        EXPECT_EQ(changes.deliver(), c.runs);
        EXPECT_EQ(listener.calls, c.runs);
        EXPECT_FALSE(history.canUndo());
        // The parameter outlives this listener, which dies at the end of the loop body, so it has
        // to be unregistered first. The recalculator needs no such step, because a deleted one
        // reads back as null.
        c.p->removeParameterListener(&listener);
    }
}

TEST(Parameter, AGoneRecalculatorCountsAsAbsent)
{
    SimpleParameter p("p", 0, 1, 0);
    auto recalc = std::make_unique<HalvingRecalculator>();
    p.setRecalculator(recalc.get());
    EXPECT_EQ(p.getRecalculator(), recalc.get());
    // The parameter does not own its recalculator. Once it is deleted the getter answers null, and
    // the following setValue has to work without it.
    recalc.reset();
    EXPECT_EQ(p.getRecalculator(), nullptr);
    p.setValue(nullptr, {}, true, 0.5);
    EXPECT_EQ(p.getValue(), 0.5);
}

TEST(Parameter, StepSizes)
{
    SimpleParameter wide("wide", -24, 24, 0);
    SimpleParameter narrow("narrow", 0, 1, 0);
    SimpleParameter tenSteps("ten", 0, 1, 0);
    // The second argument is the number of steps over the full range, so 10 gives 0.1 per wheel
    // notch. The first is the modifier state the entry applies to, 0 meaning no modifier.
    tenSteps.setWheelStep(0, 10);
    tenSteps.setWheelStep(juce::ModifierKeys::altModifier, 4);

    const juce::ModifierKeys none, shift(juce::ModifierKeys::shiftModifier), ctrl(juce::ModifierKeys::ctrlModifier),
        alt(juce::ModifierKeys::altModifier);
    struct Case
    {
        SimpleParameter* p;
        juce::ModifierKeys mods;
        bool wheel;
        double expected;
    };
    // Steps are in normalised units. On the wheel, a range of 48 moves one unit per notch, while a
    // range of 1 moves a hundredth. Dragging uses 1/500 for the wide range. Shift or ctrl makes
    // the step ten times finer, also for the plain entry of tenSteps: 1/10 becomes 1/100.
    const Case cases[] = {
        { &wide, none, true, 1.0 / 48 },      { &wide, shift, true, 1.0 / 480 }, { &narrow, none, true, 1.0 / 100 },
        { &narrow, ctrl, true, 1.0 / 1000 },  { &wide, none, false, 1.0 / 500 }, { &wide, ctrl, false, 1.0 / 5000 },
        { &tenSteps, none, true, 1.0 / 10 },  { &tenSteps, shift, true, 1.0 / 100 },
        { &tenSteps, alt, true, 1.0 / 4 }, // an exact entry wins, with no finer factor
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.p->getStepSize(c.mods, c.wheel), c.expected)
            << c.p->getName() << " flags " << c.mods.getRawFlags() << " wheel " << c.wheel;
}

TEST(Parameter, TextsAndReadingText)
{
    OnOffParameter sw("sw", false);
    EXPECT_EQ(sw.getText(), "off");
    sw.setValue(nullptr, {}, true, 1);
    EXPECT_EQ(sw.getText(), "on");
    // Option texts are matched without regard to case, so "OFF" reads as 0. "maybe" matches no
    // option and gives 1, the value held at that moment.
    EXPECT_EQ(sw.textToValue(&sw, "OFF"), 0);
    EXPECT_EQ(sw.textToValue(&sw, "maybe"), 1);
    EXPECT_TRUE(sw.isOn());

    // With exactly two options the text is one of the two even when the value matches neither: 2
    // shows as "second". Three options without a match fall back to the number instead.
    SimpleParameter two("two", 0, 2, 2);
    two.addOption(new ParameterOption("first", juce::String(), 0));
    two.addOption(new ParameterOption("second", juce::String(), 1));
    EXPECT_EQ(two.getText(), "second");

    SimpleParameter three("three", 0, 5, 5);
    for (int i = 0; i < 3; ++i)
        three.addOption(new ParameterOption("o" + juce::String(i), juce::String(), i));
    EXPECT_EQ(three.getText(), "5.00"); // no option matches: the converter's text
    three.setValue(nullptr, {}, true, 1);
    EXPECT_EQ(three.getText(), "o1");

    SimpleParameter plain("plain", -24, 24, 0.5);
    EXPECT_EQ(plain.getText(), "0.50");
    // Reading takes the leading number and ignores what follows, so "-6db" is -6. Text that has no
    // number gives 0.
    EXPECT_EQ(plain.textToValue(&plain, "-6db"), -6);
    EXPECT_EQ(plain.textToValue(&plain, "abc"), 0);
    EXPECT_EQ(plain.getTextReader(), static_cast<ParameterTextReader*>(&plain));
}

TEST(Parameter, IconNames)
{
    SimpleParameter p("p", 0, 2, 0);
    p.addOption(new ParameterOption("a", "icon_a", 0));
    p.addOption(new ParameterOption("b", juce::String(), 1));
    EXPECT_EQ(p.getIconName(), "icon_a");
    p.setIconName("own");
    EXPECT_EQ(p.getIconName(), "own"); // a simple parameter puts its own icon first
    // The qualified call reaches the base class order, which is the reverse: the selected option's
    // icon first, then the parameter's own. The own icon also appears when the option has no icon
    // (value 1) or no option matches (value 2).
    EXPECT_EQ(p.Parameter::getIconName(), "icon_a");
    p.setValue(nullptr, {}, true, 1);
    EXPECT_EQ(p.Parameter::getIconName(), "own");
    p.setValue(nullptr, {}, true, 2);
    EXPECT_EQ(p.Parameter::getIconName(), "own");
}

TEST(Parameter, ClickSelectsOptionOnlyWithOptions)
{
    SimpleParameter plain("p", 0, 1, 0);
    EXPECT_FALSE(plain.isClickSelectingOption());
    // Having options is enough to turn click selection on, and setClickSelectsOption(false) can
    // still switch it off.
    OnOffParameter sw("sw", true);
    EXPECT_TRUE(sw.isClickSelectingOption());
    sw.setClickSelectsOption(false);
    EXPECT_FALSE(sw.isClickSelectingOption());
}

TEST(Parameter, CreateComponentMakesASliderForIt)
{
    SimpleParameter p("p", 0, 1, 0);
    auto c = p.createComponent();
    auto* slider = dynamic_cast<ParameterSlider*>(c.get());
    // The assertion ends the test when the cast fails, so that the lines below cannot follow a
    // null pointer.
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getParameter(), &p);
    EXPECT_FALSE(slider->isShowingValue());
    EXPECT_TRUE(slider->getNameOverride().isEmpty());
}

TEST(ParameterXml, FullFormRoundTrip)
{
    SimpleParameter p("gain", -24, 24, -3.5);
    juce::XmlElement parent("parent");
    p.saveToParent(parent, XmlAble::wholeState);
    auto* e = parent.getChildByName("parameter");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getStringAttribute("type"), "parameter");
    EXPECT_EQ(e->getStringAttribute("name"), "gain");
    EXPECT_EQ(e->getStringAttribute("value"), "-3.5");
    // The lock is left out of the element while the parameter is unlocked, whereas the modulations
    // child is written even when it is empty.
    EXPECT_FALSE(e->hasAttribute("locked"));
    ASSERT_EQ(e->getNumChildElements(), 1);
    EXPECT_EQ(e->getChildElement(0)->getTagName(), "modulations");
    EXPECT_EQ(e->getChildElement(0)->getNumChildElements(), 0);

    // Name, value and id all differ from p before loading, so each match afterwards must come from
    // the element.
    SimpleParameter q("other", -24, 24, 0);
    q.loadFromParent(parent, XmlAble::presetMode, nullptr);
    EXPECT_EQ(q.getValue(), -3.5);
    EXPECT_EQ(q.getName(), "gain");
    EXPECT_EQ(q.getId(), p.getId());
}

TEST(ParameterXml, LockedParametersIgnorePresetReadsAndAWholeStateUnlocksThem)
{
    SimpleParameter p("p", 0, 1, 0);
    juce::XmlElement lockIt("parameter");
    lockIt.setAttribute("locked", true);
    lockIt.setAttribute("value", 0.25);
    // A whole state applies the lock and the value from the same element; the lock it brings does
    // not block its own value.
    p.readFromXml(lockIt, XmlAble::wholeState, nullptr);
    EXPECT_TRUE(p.isLocked());
    EXPECT_EQ(p.getValue(), 0.25);
    EXPECT_EQ(p.getName(), "p"); // no name stored: kept

    juce::XmlElement preset("parameter");
    preset.setAttribute("value", 0.75);
    preset.setAttribute("locked", false);
    // On a locked parameter a preset read is ignored as a whole, including its locked="false".
    // Otherwise a preset could unlock the parameter and then change it. The same element read as a
    // whole state does both.
    p.readFromXml(preset, XmlAble::presetMode, nullptr);
    EXPECT_TRUE(p.isLocked());
    EXPECT_EQ(p.getValue(), 0.25);

    p.readFromXml(preset, XmlAble::wholeState, nullptr);
    EXPECT_FALSE(p.isLocked());
    EXPECT_EQ(p.getValue(), 0.75);
}

TEST(ParameterXml, AStoredModulationsChildIsKeptAndAMissingOneChangesNothing)
{
    SimpleParameter p("p", 0, 1, 0);
    juce::XmlElement e("parameter");
    // The connection is not resolved here, only held as pending XML. The second read has no
    // modulations child and has to leave that stored one in place.
    e.createNewChildElement("modulations")->createNewChildElement("connection")->setAttribute("sourceid", "x");
    p.readFromXml(e, XmlAble::wholeState, nullptr);
    ASSERT_NE(p.getPendingModulations(), nullptr);
    EXPECT_EQ(p.getPendingModulations()->getNumChildElements(), 1);

    juce::XmlElement without("parameter");
    p.readFromXml(without, XmlAble::wholeState, nullptr);
    ASSERT_NE(p.getPendingModulations(), nullptr);
    EXPECT_EQ(p.getPendingModulations()->getNumChildElements(), 1);
}

TEST(ParameterHistory, RecordedChangeUndoesAndRedoesInNormalisedValues)
{
    SimpleParameter p("p", 0, 10, 2);
    ZOLTHistory history;
    // The item stores positions in the range: 2 and 6 on 0 to 10 become 0.2 and 0.6, and undo and
    // redo scale them back. The name passed in ends up in the undo description.
    p.setValue(&history, "gain", true, 6);
    EXPECT_EQ(p.getValue(), 6);
    EXPECT_EQ(history.getUndoDescription(), "change \"gain\"");

    ASSERT_TRUE(history.undo());
    EXPECT_DOUBLE_EQ(p.getValue(), 2);
    ASSERT_TRUE(history.redo());
    EXPECT_DOUBLE_EQ(p.getValue(), 6);
}

TEST(ParameterHistory, TheFirstPerformDoesNotSetTheValueAgain)
{
    SimpleParameter p("p", 0, 1, 0.2);
    p.snapshotNormalisedValue();
    p.setValue(nullptr, {}, true, 0.6);
    CountingListener l;
    p.addParameterListener(&l);
    // The value before the change comes from the snapshot, 0.2, and the value after it is passed
    // in as 0.6.
    ParameterChangeHistoryItem item(&p, 0.6);
    // Moves the value away from 0.6 to make a set visible. A JUCE UndoManager performs an action
    // as soon as it is added, when the value is already in place, so the first perform() must
    // leave 0.4 alone and only the one after the undo sets 0.6.
    p.setValue(nullptr, {}, true, 0.4);
    EXPECT_TRUE(item.perform());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.4);
    EXPECT_TRUE(item.undo());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.2);
    EXPECT_TRUE(item.perform());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.6);
    EXPECT_EQ(item.getSizeInUnits(), 10);
}

TEST(ParameterHistory, AGestureIsOneItemAndAReturningDragNone)
{
    SimpleParameter p("p", 0, 1, 0.5);
    ZOLTHistory history;

    history.beginNewTransaction("drag");
    p.snapshotNormalisedValue();
    // Ten moves record nothing by themselves. Each distance counts from the snapshot and not from
    // the previous move, so the drag ends at 0.5 + 10 * 0.01 = 0.6, and addHistoryItem turns it
    // into one step.
    for (int i = 1; i <= 10; ++i)
        p.setFromDrag(i, 0.01);
    p.addHistoryItem(&history, {});
    EXPECT_EQ(history.getNumActionsInCurrentTransaction(), 1);
    ASSERT_TRUE(history.undo());
    EXPECT_DOUBLE_EQ(p.getValue(), 0.5);

    ZOLTHistory second;
    p.snapshotNormalisedValue();
    p.setFromDrag(10, 0.01);
    // Distance 0 returns to the snapshot value, so there is no difference left to record.
    p.setFromDrag(0, 0.01);
    p.addHistoryItem(&second, {});
    EXPECT_FALSE(second.canUndo());
    // A null history is accepted and records nothing.
    p.addHistoryItem(nullptr, {});
}

TEST(ParameterHistory, AChangeRecordedFromElsewhereDuringADragRecordsTheDragSoFarFirst)
{
    // Both ways a change from elsewhere is recorded: a value set with the history, and a stored element
    // read with it (as a snapshot or preset is).
    juce::XmlElement stored("parameter");
    stored.setAttribute("name", "p");
    stored.setAttribute("value", 0.1);
    const std::function<void(Parameter&, ZOLTHistory&)> elsewhere[] = {
        [](Parameter& p, ZOLTHistory& h) { p.setValue(&h, {}, true, 0.1); },
        [&](Parameter& p, ZOLTHistory& h) { p.readCompactXml(stored, XmlAble::presetMode, &h, {}); },
    };
    for (const auto& change : elsewhere)
    {
        SimpleParameter p("p", 0, 1, 0.3);
        ZOLTHistory history;
        history.beginNewTransaction("drag");
        p.snapshotNormalisedValue();
        // While a gesture is open, a change recorded from elsewhere first stores the move made so
        // far and then restarts the drag from the new value.
        p.openDragGesture();
        p.setFromDrag(10, 0.01);
        EXPECT_DOUBLE_EQ(p.getValue(), 0.4);

        // The drag so far (0.3 to 0.4) is only recorded when the outside change arrives, so it
        // lands in this transaction together with the change from 0.4 to 0.1.
        history.beginNewTransaction("load");
        change(p, history);
        EXPECT_DOUBLE_EQ(p.getValue(), 0.1);
        EXPECT_EQ(p.getDragGestureRestarts(), 1);
        // The drag goes on from the new value.
        EXPECT_DOUBLE_EQ(p.getSnapshotNormalised(), 0.1);
        history.beginNewTransaction("drag on");
        p.setFromDrag(10, 0.01);
        p.addHistoryItem(&history, {});
        p.closeDragGesture();
        EXPECT_DOUBLE_EQ(p.getValue(), 0.2);

        // The first undo takes back the continued drag, 0.2 to 0.1. The second takes back both
        // steps of "load" in reverse order, 0.1 to 0.4 to 0.3, after which nothing is left.
        ASSERT_TRUE(history.undo());
        EXPECT_DOUBLE_EQ(p.getValue(), 0.1);
        ASSERT_TRUE(history.undo());
        EXPECT_DOUBLE_EQ(p.getValue(), 0.3);
        EXPECT_FALSE(history.canUndo());
        ASSERT_TRUE(history.redo());
        EXPECT_DOUBLE_EQ(p.getValue(), 0.1);

        // Once the drag is closed, a recorded change is only itself.
        history.clear();
        p.setValue(&history, {}, true, 0.7);
        ASSERT_TRUE(history.undo());
        EXPECT_DOUBLE_EQ(p.getValue(), 0.1);
        EXPECT_FALSE(history.canUndo());
    }
}

TEST(ParameterHistory, TwoChangesInOneTransactionUndoToTheFirstValue)
{
    SimpleParameter p("p", 0, 1, 0.1);
    ZOLTHistory history;
    history.beginNewTransaction("t");
    p.setValue(&history, {}, true, 0.4);
    p.setValue(&history, {}, true, 0.8);
    // The two steps are kept separately and not merged. Undo runs them backwards, 0.8 to 0.4 to
    // 0.1; the other order would end at 0.4.
    EXPECT_EQ(history.getNumActionsInCurrentTransaction(), 2);
    history.undo();
    EXPECT_DOUBLE_EQ(p.getValue(), 0.1);
}

TEST(ParameterHistory, ItemsOfADeletedParameterAnswerFalse)
{
    auto p = std::make_unique<SimpleParameter>("p", 0, 1, 0.1);
    p->snapshotNormalisedValue();
    p->setValue(nullptr, {}, true, 0.5);
    ParameterChangeHistoryItem normalised(p.get(), 0.5);
    // Uses up the first perform(), which sets nothing, so that the later one would really have to
    // reach the parameter.
    normalised.perform();
    UndoableParameterChange absolute(p.get(), 0.9);

    ZOLTHistory history;
    p->setValue(&history, {}, true, 0.7);
    p.reset();
    EXPECT_FALSE(normalised.undo());
    EXPECT_FALSE(normalised.perform());
    EXPECT_FALSE(absolute.perform());
    EXPECT_FALSE(absolute.undo());
    history.undo(); // must not touch the deleted parameter
}

TEST(ParameterHistory, AbsoluteChangeSetsAndRestores)
{
    SimpleParameter p("p", 0, 1, 0.3);
    ZOLTHistory history;
    history.beginNewTransaction("load");
    // The history takes ownership of the item. The request of 5 is clamped when it is performed,
    // so redo gives 1 again.
    ASSERT_TRUE(history.perform(new UndoableParameterChange(&p, 5)));
    EXPECT_EQ(p.getValue(), 1); // clamped
    history.undo();
    EXPECT_DOUBLE_EQ(p.getValue(), 0.3);
    history.redo();
    EXPECT_EQ(p.getValue(), 1);

    ZOLTHistory same;
    // Unlike setValue with a history, this item takes up an undo step even when it sets the value
    // already held.
    same.perform(new UndoableParameterChange(&p, 1));
    EXPECT_TRUE(same.canUndo());
    same.undo();
    EXPECT_EQ(p.getValue(), 1);
}
