/*
 * Builds parameters of several kinds and compares their ranges, flags, texts and step sizes with
 * tables of expected results. The factories give each table row a fresh parameter, so a value set
 * in one row cannot leak into the next. Values go in through setValue, which clamps, or through
 * setUnclamped, which gets past the range. Text takes the way back in two steps: textToValue
 * answers a number that may lie outside the range, and setValue then clamps it on storing.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DBParameter.h"
#include "OnOffParameter.h"
#include "PercentageParameter.h"
#include "RatioParameter.h"
#include "SteppedParameter.h"
#include "TargetChannelParameter.h"

#include <cmath>
#include <functional>
#include <limits>

namespace
{
using Factory = std::function<std::unique_ptr<SimpleParameter>()>;

const Factory simple = [] { return std::make_unique<SimpleParameter>("gain", -24.0, 24.0, 0.0); };
const Factory onOff = [] { return std::make_unique<OnOffParameter>("power", true); };
const Factory db = [] { return std::make_unique<DBParameter>("threshold", -60.0, 12.0, 0.0); };
// The default comes first here and the limits after it, while SimpleParameter and DBParameter take
// minimum, maximum, default.
const Factory percent = [] { return std::make_unique<PercentageParameter>("mix", 0.5, 0.0, 1.0); };
// Takes no limits: the range is 0 to 1, and a value v stands for the ratio 1 / (1 - v), so 0.5 is
// 2:1 and 1 is infinite.
const Factory ratio = [] { return std::make_unique<RatioParameter>("ratio", 0.5); };
const Factory stepped = [] { return std::make_unique<SteppedParameter>("passes", 1, 8, 1, false); };
const Factory roman = [] { return std::make_unique<SteppedParameter>("stage", 0, 3999, 1, true); };
const Factory channel = [] { return std::make_unique<TargetChannelParameter>(); };
// The range runs to 2 but the options stop at 1, so the value 2 matches neither of them.
const Factory twoOptions = [] {
    auto p = std::make_unique<SimpleParameter>("mode", 0.0, 2.0, 0.0);
    p->addOption(new ParameterOption("first", {}, 0.0));
    p->addOption(new ParameterOption("second", {}, 1.0));
    return p;
};

// Sets a value with clamping off, as a stored file may hold it.
void setUnclamped(Parameter& p, double v)
{
    // The name must be the parameter's own, since a compact read passes over a parameter element
    // named otherwise.
    juce::XmlElement e("parameter");
    e.setAttribute("name", p.getName());
    e.setAttribute("value", v);
    p.readCompactXml(e, XmlAble::wholeState, nullptr, {});
}
}

struct KindCase
{
    const char* what;
    const Factory* make;
    double minimum, maximum, defaultValue;
    bool bipolar, additive;
    const char* icon;
    int options;
};

TEST(ParameterKinds, RangesFlagsAndOptionsAfterConstruction)
{
    // Bipolar does not follow from the limits: simple spans -24 to 24 and is not bipolar. A
    // stepped kind has one option per whole number, here 8 - 1 + 1 = 8.
    const KindCase cases[] = {
        { "simple", &simple, -24, 24, 0, false, true, "", 0 },
        { "onoff", &onOff, 0, 1, 1, false, true, "", 2 },
        { "db", &db, -60, 12, 0, true, false, "volume", 0 },
        { "percentage (default first)", &percent, 0, 1, 0.5, true, true, "", 0 },
        { "ratio", &ratio, 0, 1, 0.5, false, true, "", 0 },
        { "stepped", &stepped, 1, 8, 1, false, true, "", 8 },
        { "channel", &channel, 0, 4, 0, false, true, "c_all", 5 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto p = (*c.make)();
        EXPECT_EQ(p->getMinimum(), c.minimum);
        EXPECT_EQ(p->getMaximum(), c.maximum);
        EXPECT_EQ(p->getDefault(), c.defaultValue);
        EXPECT_EQ(p->getValue(), c.defaultValue);
        EXPECT_EQ(p->isBipolar(), c.bipolar);
        // The centre is 0 even for stepped, whose range of 1 to 8 does not contain it.
        EXPECT_EQ(p->getCentreValue(), 0.0);
        EXPECT_EQ(p->isAdditiveModulation(), c.additive);
        EXPECT_EQ(p->getIconName(), juce::String(c.icon));
        EXPECT_EQ(p->getNumOptions(), c.options);
    }

    TargetChannelParameter chan;
    EXPECT_EQ(chan.getName(), "chan");
    EXPECT_EQ(chan.getLabel(), "channel");
    const char* icons[] = { "c_all", "c_left", "c_right", "c_mid", "c_side" };
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(chan.getOptions()[i]->getValue(), i);
        EXPECT_EQ(chan.getOptions()[i]->getIconName(), icons[i]);
    }
}

TEST(ParameterKinds, DecibelsDeriveTheLinearGain)
{
    // Gain is 10^(dB / 20), so -6 gives 10^-0.3, about 0.5012.
    DBParameter p("gain", -24.0, 24.0, -6.0);
    // Derived once more after the base, whose derivation ran before this kind's was in place.
    EXPECT_DOUBLE_EQ(p.getGain(), 0.5011872336272722);
    EXPECT_EQ(p.getBaseValue(), 0.5011872053146362f);

    p.setValue(nullptr, {}, true, 0.0);
    EXPECT_EQ(p.getGain(), 1.0);
    EXPECT_EQ(p.getBaseValue(), 1.0f);
    p.setValue(nullptr, {}, true, 20.0);
    EXPECT_DOUBLE_EQ(p.getGain(), 10.0);
}

TEST(ParameterKinds, SteppedValuesAreWholeNumbers)
{
    SteppedParameter p("passes", 1, 8, 1, false);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where rounding up would
    // turn 2.5 into 3.
    p.setValue(nullptr, {}, true, 2.5);
    EXPECT_EQ(p.getValue(), 2.0);
    p.setValue(nullptr, {}, true, 3.5);
    EXPECT_EQ(p.getValue(), 4.0);
    EXPECT_EQ(p.getBaseValue(), 4.0f);

    // The minimum lies above the maximum, so 2 - 3 + 1 = 0 options are built and construction
    // still succeeds.
    SteppedParameter empty("none", 3, 2, 3, false);
    EXPECT_EQ(empty.getNumOptions(), 0);
}

struct TextCase
{
    const char* what;
    const Factory* make;
    double value;
    const char* text;
};

TEST(ParameterKinds, ValuesShowAsTheKindWritesThem)
{
    // A ratio value of 0.75 shows 1 / (1 - 0.75) = 4, and 1 would divide by zero, hence inf. With
    // two options, a value matching neither shows the second, as for 2 here. 1994 is M + CM + XC +
    // IV.
    const TextCase cases[] = {
        { "simple", &simple, -6.5, "-6.50" },
        { "simple rounds", &simple, 1.0 / 3.0, "0.33" },
        { "onoff off", &onOff, 0, "off" },
        { "onoff on", &onOff, 1, "on" },
        { "two options at neither", &twoOptions, 2, "second" },
        { "two options at first", &twoOptions, 0, "first" },
        { "db", &db, -6, "-6.00db" },
        { "db positive", &db, 3.25, "3.25db" },
        { "percentage", &percent, 0.25, "25.00%" },
        { "percentage full", &percent, 1, "100.00%" },
        { "ratio 1:1", &ratio, 0, "1.00:1" },
        { "ratio 2:1", &ratio, 0.5, "2.00:1" },
        { "ratio 4:1", &ratio, 0.75, "4.00:1" },
        { "ratio infinite", &ratio, 1, "inf:1" },
        { "stepped decimal names", &stepped, 7, "7" },
        { "roman names", &roman, 1994, "MCMXCIV" },
        { "roman 4", &roman, 4, "IV" },
        { "roman 3999", &roman, 3999, "MMMCMXCIX" },
        { "channel mid", &channel, 3, "mid" },
        { "channel all", &channel, 0, "all" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto p = (*c.make)();
        p->setValue(nullptr, {}, true, c.value);
        // Stops the row if setValue changed the value by clamping or rounding, since the text
        // would then belong to another number.
        ASSERT_EQ(p->getValue(), c.value);
        EXPECT_EQ(p->getText(), juce::String(c.text));
    }
}

TEST(ParameterKinds, SteppedTextWithoutAMatchingOptionIsTheRomanNumeral)
{
    // Outside the options, as only a stored value can put it.
    auto p = stepped();
    setUnclamped(*p, 12);
    EXPECT_EQ(p->getText(), "XII");
    setUnclamped(*p, 0);
    EXPECT_EQ(p->getText(), "");
    setUnclamped(*p, 5000);
    EXPECT_EQ(p->getText(), "5000");
    setUnclamped(*p, -3);
    EXPECT_EQ(p->getText(), "-3");
}

struct ReadCase
{
    const char* what;
    const Factory* make;
    // Set before the reading, because several kinds answer it when the text holds no number or
    // known name.
    double current;
    const char* text;
    double expected;  // what textToValue answers, before setValue clamps it
};

TEST(ParameterKinds, TextsReadAsTheKindReadsThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase cases[] = {
        { "simple number", &simple, 0, "-6.5", -6.5 },
        { "simple leading number", &simple, 3, "12 apples", 12 },
        { "simple not a number", &simple, 3, "apples", 0 },
        { "onoff name", &onOff, 0, "ON", 1 },
        { "onoff unknown name", &onOff, 1, "maybe", 1 },
        { "db with unit", &db, 0, "-6db", -6 },
        { "db with blank unit", &db, 0, "-6 dB", -6 },
        { "db no number keeps the value", &db, -3, "loud", -3 },
        { "db only the unit keeps the value", &db, -3, "dB", -3 },
        { "db empty keeps the value", &db, -3, "", -3 },
        { "db unit without blank", &db, 0, "12dB", 12 },
        { "db out of range is read as it stands", &db, 0, "-300 db", -300 },
        { "percentage with sign", &percent, 0.5, "40 %", 0.4 },
        { "percentage bare", &percent, 0.5, "40", 0.4 },
        { "percentage no number", &percent, 0.3, "half", 0.3 },
        { "percentage empty", &percent, 0.3, "", 0.3 },
        { "ratio with colon", &ratio, 0, "2:1", 0.5 },
        { "ratio bare", &ratio, 0, "4", 0.75 },
        { "ratio infinite", &ratio, 0, "inf:1", 1 },
        { "ratio zero", &ratio, 0.5, "0:1", -inf },
        { "ratio no number", &ratio, 0.25, "strong", 0.25 },
        { "ratio only colon", &ratio, 0.25, ":1", 0.25 },
        { "stepped roman", &stepped, 1, "III", 3 },
        { "stepped roman lower case", &stepped, 1, "iii", 3 },
        { "stepped decimal", &stepped, 1, "3", 3 },
        { "roman year", &roman, 1, "MMXXIV", 2024 },
        { "roman digits", &roman, 1, "12", 12 },
        { "roman empty", &roman, 5, "", 0 },
        { "roman subtractive", &roman, 1, "XIV", 14 },
        { "roman not well formed", &roman, 1, "IIII", 4 },
        { "roman not well formed 2", &roman, 1, "IIV", 5 },
        { "roman with blank", &roman, 1, "X I", 0 },
        { "stepped huge integer does not wrap", &stepped, 1, "-2147483648", -2147483648.0 },
        { "channel name", &channel, 0, "SIDE", 4 },
        { "channel left", &channel, 0, "left", 1 },
        { "channel unknown word", &channel, 2, "centre", 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto p = (*c.make)();
        p->setValue(nullptr, {}, true, c.current);
        ASSERT_EQ(p->getValue(), c.current);
        auto* reader = p->getTextReader();
        ASSERT_NE(reader, nullptr);
        const double read = reader->textToValue(p.get(), c.text);
        // The difference of two equal infinities is not a number and would fail any tolerance, so
        // they are compared directly.
        if (std::isinf(c.expected))
            EXPECT_EQ(read, c.expected);
        else
            EXPECT_NEAR(read, c.expected, 1e-12);
    }
}

TEST(ParameterKinds, ReadValuesAreClampedWhenSet)
{
    auto r = ratio();
    r->setValue(nullptr, {}, true, 0.5);
    // 0:1 reads as minus infinity, and the clamp brings that to the minimum of 0 instead of
    // refusing it.
    r->setValue(nullptr, {}, true, r->getTextReader()->textToValue(r.get(), "0:1"));
    EXPECT_EQ(r->getValue(), 0.0);

    auto s = roman();
    s->setValue(nullptr, {}, true, s->getTextReader()->textToValue(s.get(), ""));
    EXPECT_EQ(s->getValue(), 0.0);
}

TEST(ParameterKinds, EveryShownTextReadsBackToItsValue)
{
    // The values survive the two decimals of the text: -6.25 shows in full, and the ratio 0.9
    // shows as 10.00:1, which reads back as 1 - 1 / 10.
    const std::pair<const Factory*, std::vector<double>> cases[] = {
        { &simple, { -24, -6.25, 0, 13.5, 24 } },
        { &onOff, { 0, 1 } },
        { &db, { -60, -6, 0, 11.75 } },
        { &percent, { 0, 0.25, 0.5, 1 } },
        { &ratio, { 0, 0.5, 0.75, 0.9, 1 } },
        { &stepped, { 1, 2, 5, 8 } },
        { &roman, { 0, 1, 4, 9, 14, 40, 90, 400, 1994, 2024, 3999 } },
        { &channel, { 0, 1, 2, 3, 4 } },
    };
    for (const auto& [make, values] : cases)
        for (double v : values)
        {
            auto p = (*make)();
            p->setValue(nullptr, {}, true, v);
            const auto text = p->getText();
            SCOPED_TRACE(p->getName() + " " + text);
            // Moves to the far end of the range first; otherwise a reader that just answers the
            // current value would pass.
            p->setValue(nullptr, {}, true, p->getMaximum() == v ? p->getMinimum() : p->getMaximum());
            p->setValue(nullptr, {}, true, p->getTextReader()->textToValue(p.get(), text));
            EXPECT_NEAR(p->getValue(), v, 1e-12);
        }
}

TEST(ParameterKinds, RomanNumeralsBothWays)
{
    // Fractions are cut towards zero, so 0.9 counts as 0 and -7.9 as -7. Numerals serve 1 to 3999
    // and 0 is an empty text; other numbers come out as decimal digits, even 1e20, which a 64-bit
    // integer cannot hold.
    const std::pair<double, const char*> written[] = {
        { 0, "" }, { 0.9, "" }, { -0.5, "" }, { 1, "I" }, { 3, "III" }, { 4, "IV" }, { 9, "IX" }, { 14, "XIV" },
        { 40, "XL" }, { 90, "XC" }, { 400, "CD" }, { 900, "CM" }, { 1994, "MCMXCIV" }, { 2024.7, "MMXXIV" },
        { 3999, "MMMCMXCIX" }, { 4000, "4000" }, { -1, "-1" }, { -7.9, "-7" }, { 1e20, "100000000000000000000" },
    };
    for (const auto& [number, text] : written)
        EXPECT_EQ(SteppedParameter::toRoman(number), juce::String(text)) << number;

    // Reading takes more than writing produces: MMMM gives 4000 though toRoman writes 4000 in
    // digits, and VX gives -5 + 10 = 5. Case is ignored.
    const std::pair<const char*, juce::int64> read[] = {
        { "", 0 }, { "I", 1 }, { "iv", 4 }, { "MCMXCIV", 1994 }, { "mmxxiv", 2024 }, { "MMMM", 4000 }, { "VX", 5 },
    };
    for (const auto& [text, number] : read)
    {
        juce::int64 n = -1;
        EXPECT_TRUE(SteppedParameter::fromRoman(text, n).wasOk()) << text;
        EXPECT_EQ(n, number) << text;
    }

    // One foreign character or blank fails the whole text; the letters before it are not answered
    // as a partial result.
    for (const char* bad : { "12", "X I", "IVa", " I", "Ⅻ" })
    {
        juce::int64 n = 77;
        const auto result = SteppedParameter::fromRoman(juce::CharPointer_UTF8(bad), n);
        EXPECT_TRUE(result.failed()) << bad;
        EXPECT_EQ(result.getErrorMessage(), "bad roman format");
        EXPECT_EQ(n, 77);
    }

    // A long numeral adds up in 64 bits.
    juce::int64 n = 0;
    // 3000000 times 1000 is 3000000000, more than the 2147483647 a signed 32-bit integer can hold.
    ASSERT_TRUE(SteppedParameter::fromRoman(juce::String::repeatedString("M", 3000000), n).wasOk());
    EXPECT_EQ(n, 3000000000LL);
}

struct StepCase
{
    const char* what;
    const Factory* make;
    int modifiers;
    bool wheel;
    double expected;
};

TEST(ParameterKinds, StepSizesForTheModifierKeys)
{
    using MK = juce::ModifierKeys;
    const auto narrow = Factory([] { return std::make_unique<SimpleParameter>("n", 0.0, 2.0, 0.0); });
    // A drag moves 1/500 per step, and shift, ctrl or alt make that ten times finer, while a mouse
    // button changes nothing. The wheel takes as many steps as a wide range has units, 24 + 24 =
    // 48; a width of 2 gives 2 * 100 = 200. Percentage and ratio use 10 wheel steps, although
    // onoff with the same width gets 100.
    const StepCase cases[] = {
        { "drag", &simple, 0, false, 1.0 / 500 },
        { "drag shift", &simple, MK::shiftModifier, false, 1.0 / 5000 },
        { "drag ctrl", &simple, MK::ctrlModifier, false, 1.0 / 5000 },
        { "drag alt", &simple, MK::altModifier, false, 1.0 / 5000 },
        { "drag with button only", &simple, MK::leftButtonModifier, false, 1.0 / 500 },
        { "drag shift and button", &simple, MK::shiftModifier | MK::leftButtonModifier, false, 1.0 / 5000 },
        { "wheel wide range", &simple, 0, true, 1.0 / 48 },
        { "wheel wide range shift", &simple, MK::shiftModifier, true, 1.0 / 480 },
        { "wheel narrow range", &narrow, 0, true, 1.0 / 200 },
        { "wheel narrow range alt", &narrow, MK::altModifier, true, 1.0 / 2000 },
        { "wheel unit range", &onOff, 0, true, 1.0 / 100 },
        { "wheel percentage", &percent, 0, true, 1.0 / 10 },
        { "wheel percentage shift", &percent, MK::shiftModifier, true, 1.0 / 100 },
        { "wheel ratio", &ratio, 0, true, 1.0 / 10 },
        { "wheel ratio ctrl", &ratio, MK::ctrlModifier, true, 1.0 / 100 },
        { "drag percentage", &percent, 0, false, 1.0 / 500 },
        { "wheel db", &db, 0, true, 1.0 / 72 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto p = (*c.make)();
        EXPECT_DOUBLE_EQ(p->getStepSize(MK(c.modifiers), c.wheel), c.expected);
    }

    // An entry for exactly the held flags is used as it is, without the finer factor.
    SimpleParameter p("p", 0.0, 10.0, 0.0);
    // Four steps give 1 / 4 = 0.25 for shift alone. Shift with alt has no entry, so the width of
    // 10 gives 10 steps, made ten times finer: 1/100.
    p.setWheelStep(MK::shiftModifier, 4.0);
    EXPECT_DOUBLE_EQ(p.getStepSize(MK(MK::shiftModifier), true), 0.25);
    EXPECT_DOUBLE_EQ(p.getStepSize(MK(MK::shiftModifier | MK::altModifier), true), 1.0 / 100);
    EXPECT_DOUBLE_EQ(p.getStepSize(MK(0), true), 1.0 / 10);
}
