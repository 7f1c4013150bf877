/*
 * Builds random elements and damages the text of a valid saved state, loads both into parameter
 * lists, then reads, sets, undoes, saves and reloads what arrived. One random generator feeds the
 * documents and the choices made while checking them, so an added or reordered draw changes what
 * follows it for the same seed. readAndCheck makes its own list and history per document, so no
 * parameter value carries over from one document to the next.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ZOLTHistory.h"
#include "support/EveryParameterKind.h"

#include <cmath>

// Random and mutated XML read into a parameter list must never crash, hang or leave a value that is not
// finite. Bounded in iterations; the seed is printed so a failure can be replayed.
namespace
{
const char* const names[] = { "simple", "power", "threshold", "mix", "ratio", "passes", "stage", "chan",
                              "SIMPLE", "Threshold", "parameters", "", "x y", "\xc3\xa9" };
// 1e39 fits a double but not a float, and 800 decibels make a gain of 10^40, also too large for a
// float.
const char* const values[] = { "0", "1", "-1", "0.5", "1e300", "-1e300", "1e39", "800", "-800", "inf", "-inf",
                               "nan", "NaN", "1.0e6", "", "abc", "4:1", "1e-320", "99999999999999999999",
                               "-2147483648", "0x10", " 3 ", "1e308", "4.9e-324" };
const char* const tags[] = { "parameters", "parameter", "stepsize", "modulations", "modulation", "source", "foo" };
// Parameter names appear as attributes too, because such an attribute is read in preference to
// value.
const char* const attributeNames[] = { "name", "value", "flags", "locked", "sourceid", "simple", "threshold", "type" };

juce::String pick(juce::Random& r, const char* const* table, int size)
{
    return juce::CharPointer_UTF8(table[r.nextInt(size)]);
}

std::unique_ptr<juce::XmlElement> randomElement(juce::Random& r, int depth)
{
    auto e = std::make_unique<juce::XmlElement>(pick(r, tags, juce::numElementsInArray(tags)));
    for (int i = r.nextInt(4); --i >= 0;)
    {
        const auto attribute = pick(r, attributeNames, juce::numElementsInArray(attributeNames));
        if (attribute == "name")
            e->setAttribute(attribute, pick(r, names, juce::numElementsInArray(names)));
        else if (r.nextBool())
            e->setAttribute(attribute, pick(r, values, juce::numElementsInArray(values)));
        else
            e->setAttribute(attribute, (r.nextDouble() - 0.5) * std::pow(10.0, r.nextInt(80) - 20));
    }
    // Elements nest to depth 4 with at most four children each, so one document holds no more than
    // 1 + 4 + 16 + 64 + 256 = 341. addChildElement takes ownership, hence the release.
    if (depth < 4)
        for (int i = r.nextInt(5); --i >= 0;)
            e->addChildElement(randomElement(r, depth + 1).release());
    return e;
}

juce::String mutate(juce::Random& r, juce::String text)
{
    for (int i = 1 + r.nextInt(6); --i >= 0;)
    {
        // Earlier edits can empty the text, and nextInt needs a bound above 0.
        const int at = r.nextInt(juce::jmax(1, text.length()));
        switch (r.nextInt(4))
        {
            case 0: text = text.substring(0, at) + text.substring(at + 1 + r.nextInt(8)); break;
            case 1: text = text.substring(0, at) + pick(r, values, juce::numElementsInArray(values)) + text.substring(at); break;
            case 2: text = text.substring(0, at) + juce::String::charToString((juce::juce_wchar) (32 + r.nextInt(95))) + text.substring(at + 1); break;
            // The tail may start before or after the cut: with a cut at 10, a tail from 4 repeats
            // characters 4 to 9.
            default: text = text.substring(0, at) + text.substring(r.nextInt(juce::jmax(1, text.length()))); break;
        }
    }
    return text;
}

void readAndCheck(const juce::XmlElement& xml, juce::Random& r)
{
    ParameterList list;
    addEveryParameterKind(list);
    // Declared after the list so that it is destroyed first, while the parameters its actions
    // changed still exist.
    ZOLTHistory history;
    const bool withHistory = r.nextBool();
    const int mode = r.nextInt(2);
    if (withHistory)
        history.beginNewTransaction("load");
    list.loadFromParent(xml, mode, withHistory ? &history : nullptr);
    for (auto* p : list.getParameters())
        p->readCompactXml(xml, mode, nullptr, {});

    for (auto* p : list.getParameters())
    {
        // The base value is checked as well, since it is a float derived from the value and can
        // overflow where the double does not.
        ASSERT_TRUE(std::isfinite(p->getValue())) << p->getName();
        ASSERT_TRUE(std::isfinite(p->getBaseValue())) << p->getName();
        // Texts of whatever was stored must be writable and readable again.
        const auto text = p->getText();
        const double read = p->getTextReader()->textToValue(p, text);
        p->setValue(nullptr, {}, true, read);
        ASSERT_TRUE(std::isfinite(p->getValue())) << p->getName();
        p->getStepSize(juce::ModifierKeys(r.nextInt(256)), r.nextBool());
    }

    if (withHistory)
    {
        // The sets above went past the history, so undo and redo may meet values it never
        // recorded.
        history.undo();
        history.redo();
    }

    juce::XmlElement saved("state");
    list.saveToParent(saved, mode);
    ParameterList again;
    addEveryParameterKind(again);
    again.loadFromParent(saved, mode, nullptr);
    for (int i = 0; i < list.size(); ++i)
    {
        // Stored numbers keep about 16 significant digits.
        const double expected = list.getUnchecked(i)->getValue();
        // At 3.0 this allows about 3e-14; the added constant keeps the tolerance above 0 for
        // values at or near zero.
        ASSERT_NEAR(again.getUnchecked(i)->getValue(), expected, std::abs(expected) * 1e-14 + 1e-300);
    }
}
}

TEST(ParameterListFuzz, RandomAndMutatedXmlNeverBreaksAList)
{
    // A fixed seed, so that every run reads the same documents; another can be given to explore.
    const auto seedText = juce::SystemStats::getEnvironmentVariable("HALVORK_FUZZ_SEED", "20261231");
    const auto seed = seedText.getLargeIntValue();
    std::cout << "[ParameterListFuzz] seed " << seed << std::endl;
    juce::Random r(seed);

    ParameterList reference;
    addEveryParameterKind(reference);
    juce::XmlElement valid("state");
    reference.saveToParent(valid, XmlAble::wholeState);
    const auto validText = valid.toString();

    for (int i = 0; i < 2500; ++i)
    {
        SCOPED_TRACE("seed " + juce::String(seed) + ", iteration " + juce::String(i));
        auto xml = randomElement(r, 0);
        readAndCheck(*xml, r);

        if (auto mutated = juce::parseXML(mutate(r, validText)))
            readAndCheck(*mutated, r);
        // A failed ASSERT returns only from readAndCheck, so the loop must stop itself.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}
