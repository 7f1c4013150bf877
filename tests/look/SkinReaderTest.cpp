/*
 * Pins down how the XML of a skin file turns into a Skin and its comps, and how that skin then
 * handles its scale and its settings components. Most tests hand XML to LoadedSkin, which writes
 * it into a temporary folder, loads it and waits for the loader; they then compare what the
 * getters return, often row by row from a table. Change messages do not arrive by themselves here,
 * so a test that depends on one delivers it by hand first.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Skin.h"
#include "SkinKnob.h"
#include "SkinLoader.h"
#include "SkinResetSizeButton.h"
#include "look/SkinTestTools.h"
#include "support/ChangeCounter.h"

using namespace skintest;

namespace
{
// A skin loaded from a file holding that root element's text.
struct LoadedSkin
{
    // XmlElement escapes quotes, angle brackets and line breaks in its attribute values, so
    // awkward text is best passed as an element; the string form writes its text as given.
    explicit LoadedSkin(const juce::XmlElement& root) : LoadedSkin(root.toString()) {}
    explicit LoadedSkin(const juce::String& xml)
    {
        file = writeSkinFile(temp.makeFolder("skin"), xml);
        // A gtest ASSERT cannot be used in a constructor, so the result is stored for the test to
        // check.
        loaded = skin.loadFromFile(file);
        // After this wait no loader thread is running, so a test can read the skin without racing
        // it.
        finishLoading(skin);
    }

    // Members are destroyed in reverse order: the skin goes before the folder that holds its file.
    TemporaryFolder temp;
    juce::File file;
    Skin skin;
    bool loaded = false;
};

// The attributes are pasted in unescaped, so the caller passes finished XML such as start="5"
// end="10"; an empty string gives a comp without attributes.
juce::String oneComp(const juce::String& attributes)
{
    return "<skin><comps><comp " + attributes + "/></comps></skin>";
}
} // namespace

// One text goes into the skin's bounds and both areas of a comp, so all three must read a
// rectangle by the same rules.
TEST(SkinReader, RectanglesReadFieldByFieldAndClampedToTheLargestPicture)
{
    struct Row
    {
        const char* text;
        juce::Rectangle<int> expected;
    };
    // Four fields count and the rest is dropped: in "10, 20, 300, 400" the comma and the space
    // each end a field, giving 10, empty, 20, empty, and 300 and 400 are never reached. Each field
    // is limited to 0 ... 16384. 4294967306 is 2^32 + 10, which would read as 10 if it wrapped to
    // 32 bits, so the expected 16384 shows that the limit applies to the whole number.
    const Row rows[] = {
        { "0 0 900 556", { 0, 0, 900, 556 } },
        { "0,0,900,556", { 0, 0, 900, 556 } },
        { "10 20 300 400", { 10, 20, 300, 400 } },
        // Every separator ends a field: two in a row make an empty field, which reads as 0.
        { "10, 20, 300, 400", { 10, 0, 20, 0 } },
        { "10;;20", { 10, 0, 20, 0 } },
        { "  5\t6\r7\n8", { 5, 6, 7, 8 } },
        { "", { 0, 0, 0, 0 } },
        { "a b c d", { 0, 0, 0, 0 } },
        { "12abc 3", { 12, 3, 0, 0 } },
        { "+7 8 9 10", { 7, 8, 9, 10 } },
        { "-5 -6 -7 -8", { 0, 0, 0, 0 } },
        { "99999999999999999999999 1 16385 16384", { 16384, 1, 16384, 16384 } },
        { "4294967306 2147483648 1 1", { 16384, 16384, 1, 1 } },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        const juce::String text(row.text);
        juce::XmlElement root("skin");
        root.setAttribute("bounds", text);
        auto* comp = root.createNewChildElement("comps")->createNewChildElement("comp");
        comp->setAttribute("graphicarea", text);
        comp->setAttribute("controllarea", text);
        // Without this the control area would become a copy of the graphic area, and its own text
        // would not be what is tested.
        comp->setAttribute("usecontrollarea", 1);
        LoadedSkin s(root);
        ASSERT_TRUE(s.loaded);
        EXPECT_EQ(s.skin.getBaseBounds().getBounds(), row.expected);
        EXPECT_EQ(s.skin.getWidth(), row.expected.getWidth());
        EXPECT_EQ(s.skin.getHeight(), row.expected.getHeight());
        ASSERT_EQ(s.skin.getNumComps(), 1);
        EXPECT_EQ(s.skin.getComp(0)->graphicArea.getBounds(), row.expected);
        EXPECT_EQ(s.skin.getComp(0)->controlArea.getBounds(), row.expected);
    }
}

TEST(SkinReader, FrameRangesRunFromTheSmallerEndToTheEnd)
{
    struct Row
    {
        const char* attributes;
        int start, end;
    };
    // The end is limited to 0 ... 16384 and the start can't pass it: start 10 with end 5 gives 5
    // to 5. A start of 7 alone meets the default end of 0 and gives 0 to 0.
    const Row rows[] = {
        { "", 0, 0 },
        { "start=\"5\" end=\"10\"", 5, 10 },
        { "start=\"10\" end=\"5\"", 5, 5 },
        { "start=\"7\"", 0, 0 },
        { "end=\"63\"", 0, 63 },
        { "start=\"-3\" end=\"4\"", 0, 4 },
        { "start=\"-30\" end=\"-4\"", 0, 0 },
        { "start=\"2\" end=\"99999999\"", 2, 16384 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.attributes);
        LoadedSkin s(oneComp(row.attributes));
        ASSERT_EQ(s.skin.getNumComps(), 1);
        auto* comp = s.skin.getComp(0);
        EXPECT_EQ(comp->getFrameRange(), std::make_pair(row.start, row.end));
        EXPECT_EQ(comp->getFrameSpan(), row.end - row.start);
        // The value moves linearly through the range: for 5 to 10, 0.5 gives 5 + 0.5 * 5 = 7.5. An
        // empty range stays at its start.
        comp->setValue(0.5);
        EXPECT_DOUBLE_EQ(comp->getFramePosition(), row.start + 0.5 * (row.end - row.start));
    }
}

TEST(SkinReader, AbsentAttributesTakeTheirDefaults)
{
    // Neither the root's name nor the names of the children of "comps" matter: each child becomes
    // a comp.
    LoadedSkin s("<anything><comps><a/><b/><c/><d parameterIndex=\"9\"/></comps></anything>");
    ASSERT_TRUE(s.loaded);
    EXPECT_EQ(s.skin.getName(), "");
    EXPECT_EQ(s.skin.getScreenRatio(), 0.5);
    EXPECT_EQ(s.skin.getBaseBounds().getBounds(), juce::Rectangle<int>());
    EXPECT_EQ(s.skin.getSkinFile(), s.file);
    ASSERT_EQ(s.skin.getNumComps(), 4);

    // The third comp is used because its position, 2, differs from the zeros that other defaults
    // give.
    auto* comp = s.skin.getComp(2);
    EXPECT_EQ(comp->getName(), "");
    EXPECT_EQ(comp->graphicArea.getBounds(), juce::Rectangle<int>());
    EXPECT_EQ(comp->controlArea.getBounds(), juce::Rectangle<int>());
    EXPECT_FALSE((bool) comp->useControlArea.getValue());
    EXPECT_FALSE((bool) comp->interpolation.getValue());
    EXPECT_EQ(comp->getSensitivity(), 100);
    EXPECT_EQ(comp->getType(), 0);
    EXPECT_EQ(comp->getClip(), 0);
    EXPECT_EQ((double) comp->gradient.getValue(), 0.0);
    EXPECT_EQ(comp->getTitle(), "");
    EXPECT_EQ(comp->getHelp(), "");
    EXPECT_EQ(comp->getValue(), 0.0);
    EXPECT_EQ(comp->getDefaultValue(), 0.0);
    // A plain comp's control is its knob.
    const std::unique_ptr<juce::Component> control(comp->createControl());
    EXPECT_NE(dynamic_cast<SkinKnob*>(control.get()), nullptr);
    // The position in the list, unless the file gives one.
    EXPECT_EQ(comp->getParameterIndex(), 2);
    EXPECT_EQ(s.skin.getComp(3)->getParameterIndex(), 9);
    EXPECT_EQ(comp->getSkin(), &s.skin);
}

TEST(SkinReader, EveryNamedAttributeIsRead)
{
    // The sensitivity has a fraction to show that getSensitivity cuts it off (250.7 gives 250),
    // and the unknown attribute must not disturb the load.
    LoadedSkin s("<skin name=\"dark\" screenRatio=\"0.75\" bounds=\"0 0 900 556\"><comps>"
                 "<comp id=\"gain\" graphicarea=\"10 20 30 40\" controllarea=\"1 2 3 4\" usecontrollarea=\"1\""
                 " interpolation=\"1\" sensitivity=\"250.7\" type=\"1\" clip=\"1\" gradient=\"0.25\" start=\"1\""
                 " end=\"64\" title=\"Gain\" help=\"Sets the gain.\" unknown=\"ignored\"/></comps></skin>");
    EXPECT_EQ(s.skin.getName(), "dark");
    EXPECT_EQ(s.skin.getScreenRatio(), 0.75);
    auto* comp = s.skin.getComp(0);
    ASSERT_NE(comp, nullptr);
    // Delivering the message first gives the graphic area its chance to overwrite the control
    // area, so the check below proves that usecontrollarea="1" prevents it.
    comp->graphicArea.dispatchPendingMessages();
    EXPECT_EQ(comp->getName(), "gain");
    EXPECT_EQ(comp->graphicArea.getBounds(), juce::Rectangle<int>(10, 20, 30, 40));
    EXPECT_EQ(comp->controlArea.getBounds(), juce::Rectangle<int>(1, 2, 3, 4));
    EXPECT_TRUE((bool) comp->interpolation.getValue());
    EXPECT_EQ(comp->getSensitivity(), 250);
    EXPECT_EQ(comp->getType(), 1);
    EXPECT_EQ(comp->getClip(), 1);
    EXPECT_EQ((double) comp->gradient.getValue(), 0.25);
    EXPECT_EQ(comp->getFrameRange(), std::make_pair(1, 64));
    EXPECT_EQ(comp->getTitle(), "Gain");
    EXPECT_EQ(comp->getHelp(), "Sets the gain.");
    // The picture's path is made from the id, next to the skin file; no such picture exists in
    // this test.
    EXPECT_EQ(comp->getImageFile(), s.file.getParentDirectory().getChildFile("gain.jpg"));
}

TEST(SkinReader, WithoutUseControlAreaTheControlAreaFollowsTheGraphicArea)
{
    // Both runs load the same two areas, so the flag alone decides which one the control area ends
    // up with.
    for (const bool use : { false, true })
    {
        SCOPED_TRACE(use);
        LoadedSkin s(oneComp("graphicarea=\"10 20 30 40\" controllarea=\"1 2 3 4\" usecontrollarea=\""
                             + juce::String((int) use) + "\""));
        auto* comp = s.skin.getComp(0);
        // The copy follows the graphic area's change message, after the load.
        comp->graphicArea.dispatchPendingMessages();
        EXPECT_EQ(comp->controlArea.getBounds(), use ? juce::Rectangle<int>(1, 2, 3, 4) : juce::Rectangle<int>(10, 20, 30, 40));
    }
}

TEST(SkinReader, NumbersThatAreNoNumberKeepTheirDefaults)
{
    struct Row
    {
        const char* text;
        double ratio, sensitivity, gradient;
    };
    // "nan" gives the default everywhere. An infinity is kept as the screen ratio but refused for
    // sensitivity and gradient, while 1e300 is finite and kept by all three.
    const Row rows[] = {
        { "nan", 0.5, 100.0, 0.0 },
        { "inf", std::numeric_limits<double>::infinity(), 100.0, 0.0 },
        { "-inf", -std::numeric_limits<double>::infinity(), 100.0, 0.0 },
        { "0", 0.0, 0.0, 0.0 },
        { "1e300", 1e300, 1e300, 1e300 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        const juce::String t(row.text);
        LoadedSkin s("<skin screenRatio=\"" + t + "\" bounds=\"0 0 900 556\"><comps><comp sensitivity=\"" + t
                     + "\" gradient=\"" + t + "\"/></comps></skin>");
        EXPECT_EQ(s.skin.getScreenRatio(), row.ratio);
        auto* comp = s.skin.getComp(0);
        // This reads the stored number, not getSensitivity(), which never goes below 1 here: the
        // row "0" stores 0.0.
        EXPECT_EQ((double) comp->sensitivity.getValue(), row.sensitivity);
        EXPECT_EQ((double) comp->gradient.getValue(), row.gradient);
        // Whatever the file says, the scale is a number within its range and the knob has a sensitivity.
        EXPECT_GE(s.skin.getScale(), Skin::minimumScale);
        EXPECT_LE(s.skin.getScale(), Skin::maximumScale);
        EXPECT_GE(comp->getSensitivity(), 1);
    }
}

TEST(SkinReader, FindCompReturnsTheLastOfEqualIds)
{
    // Both comps called "gain" stay in the list, at 0 and 2; the lookup by id picks the later one.
    LoadedSkin s("<skin><comps><c id=\"gain\" type=\"1\"/><c id=\"mix\"/><c id=\"gain\" type=\"2\"/></comps></skin>");
    ASSERT_NE(s.skin.findComp("gain"), nullptr);
    EXPECT_EQ(s.skin.findComp("gain"), s.skin.getComp(2));
    EXPECT_EQ(s.skin.findComp("mix"), s.skin.getComp(1));
    EXPECT_EQ(s.skin.findComp("drive"), nullptr);
}

TEST(SkinFile, OnlyAReadableSkinFileReplacesTheLoadedSkin)
{
    LoadedSkin s("<skin name=\"first\"><comps><c id=\"gain\"/></comps></skin>");
    // writeSkinFile uses one fixed file name, so the broken file needs another folder or it would
    // overwrite the loaded skin's file.
    const auto folder = s.temp.makeFolder("bad");
    struct Row
    {
        const char* what;
        juce::File file;
    };
    const Row rows[] = {
        { "missing", folder.getChildFile("none.zoltskin") },
        { "unparsable", writeSkinFile(folder, "<skin><comps>") },
        { "a folder", folder },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The rows share one skin, so a failed load that changed anything would show at once in
        // the file, name and comps checked below.
        EXPECT_FALSE(s.skin.loadFromFile(row.file));
        EXPECT_EQ(s.skin.getSkinFile(), s.file);
        EXPECT_EQ(s.skin.getName(), "first");
        ASSERT_EQ(s.skin.getNumComps(), 1);
        EXPECT_EQ(s.skin.getComp(0)->getName(), "gain");
    }

    // A skin without comps loads and empties the list.
    ChangeCounter listChanges(s.skin.getComps());
    const auto empty = writeSkinFile(s.temp.makeFolder("empty"), "<skin name=\"empty\" bounds=\"0 0 10 10\"/>");
    EXPECT_TRUE(s.skin.loadFromFile(empty));
    finishLoading(s.skin);
    EXPECT_EQ(s.skin.getNumComps(), 0);
    EXPECT_EQ(s.skin.getName(), "empty");
    EXPECT_EQ(s.skin.getSkinFile(), empty);
    // The number of messages is left open, because a ChangeBroadcaster merges changes that are
    // still pending.
    EXPECT_GT(listChanges.deliver(), 0);
    EXPECT_EQ(s.skin.getLoader().getProgress(), 1.0);
}

TEST(SkinScale, SetScaleClampsToItsRangeAndNeverStoresANonNumber)
{
    struct Row
    {
        double set, expected;
        bool message;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The rows build on each other. The second 1.0 changes nothing and sends no message, and the
    // NaN row expects the 5.0 left by the 7.0 row before it. Reordering the rows changes what they
    // should expect.
    const Row rows[] = {
        { 1.0, 1.0, true },
        { 1.0, 1.0, false },
        { 0.1, 0.2, true },
        { 7.0, 5.0, true },
        { std::nan(""), 5.0, false },
        { -inf, 0.2, true },
        { inf, 5.0, true },
        { -3.0, 0.2, true },
        { 2.5, 2.5, true },
    };
    // A new skin's scale is -1, outside the allowed range, so the first row's 1.0 counts as a
    // change.
    Skin skin;
    EXPECT_EQ(skin.getScale(), -1.0);
    ChangeCounter messages(skin);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.set);
        // Clears the count so that each row sees its own messages.
        messages.reset();
        skin.setScale(row.set, true);
        EXPECT_EQ(skin.getScale(), row.expected);
        EXPECT_EQ(messages.deliver(), row.message ? 1 : 0);
    }
}

TEST(SkinScale, FitScalesFollowTheScreenShareAndTheArea)
{
    LoadedSkin s("<skin bounds=\"0 0 900 556\" screenRatio=\"0.5\"/>");
    // Half of 1440 x 877 is 720 x 438 in whole pixels. 720 / 900 = 0.8 and 438 / 556 = 0.788; the
    // smaller ratio wins, so that both sides fit.
    EXPECT_DOUBLE_EQ(s.skin.getFitToScreenScale({ 0, 0, 1440, 877 }), std::min(720.0 / 900.0, 438.0 / 556.0));
    EXPECT_NEAR(s.skin.getFitToScreenScale({ 0, 0, 1440, 877 }), 0.788, 0.001);
    // getScaleToFit uses the whole area without the screen share: 1800 / 900 = 2 is smaller than
    // 2000 / 556 = 3.6.
    EXPECT_DOUBLE_EQ(s.skin.getScaleToFit({ 0, 0, 1800, 2000 }), 2.0);
    EXPECT_DOUBLE_EQ(s.skin.getScaleToFit({ 0, 0, 450, 2000 }), 0.5);

    // No base size: the fit is not finite and the scale clamps to its largest; with no screen share either,
    // there is no number at all and the fit falls back to 1.
    LoadedSkin sizeless("<skin screenRatio=\"0.5\"/>");
    // Here 720 and 438 are divided by a size of 0, which gives infinity; with a screen ratio of 0
    // the division is 0 / 0, which is NaN.
    EXPECT_TRUE(std::isinf(sizeless.skin.getFitToScreenScale({ 0, 0, 1440, 877 })));
    sizeless.skin.setScale(sizeless.skin.getFitToScreenScale({ 0, 0, 1440, 877 }), true);
    EXPECT_EQ(sizeless.skin.getScale(), Skin::maximumScale);
    LoadedSkin nothing("<skin screenRatio=\"0\"/>");
    EXPECT_EQ(nothing.skin.getFitToScreenScale({ 0, 0, 1440, 877 }), 1.0);
}

// At the largest scale, 5, this skin measures 900 x 555. The components are checked in the order
// in which they are returned.
TEST(SkinSettings, TheUiSectionOffersScaleResetAndReadouts)
{
    // Small enough to fit the screen at the largest scale.
    LoadedSkin s("<skin bounds=\"0 0 180 111\"/>");
    EXPECT_EQ(s.skin.getPropertySectionName(), "ui");
    s.skin.setScale(2.0, true);
    auto components = s.skin.getPropertyComponents();
    ASSERT_EQ(components.size(), 3);
    // The array holds bare pointers; these take ownership, after the size check has made the three
    // indexes valid.
    std::unique_ptr<juce::PropertyComponent> a(components[0]), b(components[1]), c(components[2]);

    auto* slider = dynamic_cast<juce::SliderPropertyComponent*>(a.get());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getName(), "scale");
    EXPECT_EQ(slider->getComponentID(), "SkinScale");
    auto* knob = dynamic_cast<juce::Slider*>(slider->getChildComponent(0));
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->getMinimum(), 0.1);
    EXPECT_EQ(knob->getMaximum(), 10.0);
    EXPECT_EQ(knob->getValue(), 2.0);
    // The slider offers 0.1 ... 10, the scale stays within 0.2 ... 5; a new scale forgets the view's size.
    s.skin.viewBounds = { 0, 0, 50, 50 };
    knob->setValue(8.0);
    // JUCE's Value tells its listeners asynchronously, so the skin is called directly. The 8.0 is
    // cut to 5.0, which must also come back to the slider.
    s.skin.valueChanged(knob->getValueObject());
    EXPECT_EQ(s.skin.getScale(), 5.0);
    EXPECT_EQ(knob->getValue(), 5.0);
    EXPECT_TRUE(s.skin.viewBounds.isEmpty());

    auto* reset = dynamic_cast<Skin::ResetSizeButton*>(b.get());
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->getName(), "reset ui size");
    EXPECT_EQ(reset->getButtonText(), "reset");
    EXPECT_EQ(reset->getComponentID(), "SkinScaleReset");
    // The scale change above emptied the view's bounds, so they are filled again to show that the
    // button clears them too.
    s.skin.viewBounds = { 0, 0, 50, 50 };
    reset->buttonClicked();
    // The expected scale comes from the same fit, so the test does not depend on the screen of the
    // machine it runs on.
    EXPECT_EQ(s.skin.getScale(), juce::jlimit(0.2, 5.0, s.skin.getFitToScreenScale()));
    EXPECT_TRUE(s.skin.viewBounds.isEmpty());

    auto* readouts = dynamic_cast<juce::BooleanPropertyComponent*>(c.get());
    ASSERT_NE(readouts, nullptr);
    EXPECT_EQ(readouts->getName(), "show parameter readouts");
    EXPECT_EQ(readouts->getComponentID(), "SkinReadouts");
    EXPECT_TRUE(s.skin.areReadoutsShown());
    readouts->setState(false);
    EXPECT_FALSE(s.skin.areReadoutsShown());
}

TEST(SkinSettings, TheResetButtonOutlivingItsSkinDoesNothing)
{
    auto skin = std::make_unique<Skin>();
    // The button is given a plain pointer, yet must notice that the skin has gone by the time it
    // is clicked.
    Skin::ResetSizeButton reset(skin.get());
    skin.reset();
    reset.buttonClicked();
    // There is nothing left to compare: getting here without a crash is the result.
    SUCCEED();
}
