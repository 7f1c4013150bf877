/*
 * Plays mouse drags, clicks and wheel steps on a skin with a single comp and checks the value the
 * comp ends up with. KnobOnScreen loads the skin, waits for its loader, then builds the panel and
 * the window. Input enters at the panel's centre and the result is mostly read from the comp, so
 * the whole path through the knob is covered. Each fixture starts with a new skin, its value at 0.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Skin.h"
#include "SkinCompControll.h"
#include "SkinGUI.h"
#include "SkinKnob.h"
#include "SkinLoader.h"
#include "look/SkinTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestWindow.h"

using namespace skintest;

HALVORK_SUITE_NEEDS_DISPLAY(SkinKnob);

namespace
{
// One comp of the given attributes over (10, 10, 40, 40) of a 60 x 60 skin, shown at scale 1 in a window.
struct KnobOnScreen
{
    explicit KnobOnScreen(const juce::String& attributes)
    {
        const auto file = writeSkinFile(folder, "<skin bounds=\"0 0 60 60\"><comps><comp id=\"knob\" graphicarea=\"10 10 40 40\" "
                                                    + attributes + "/></comps></skin>");
        EXPECT_TRUE(skin.loadFromFile(file));
        finishLoading(skin);
        panel = std::make_unique<SkinGUI>(&skin, 1.0);
        window = std::make_unique<TestWindow>(*panel);
        knob = dynamic_cast<SkinKnob*>(panel->getCompControl(0)->getControl());
    }

    // Runs also when an ASSERT ends a test early. The modifiers are shared by the whole process,
    // so a Ctrl left set would reach later tests.
    ~KnobOnScreen() { juce::ModifierKeys::currentModifiers = {}; }

    SkinComp& comp() { return *skin.getComp(0); }
    juce::Point<int> centre() const { return panel->getLocalBounds().getCentre(); }
    // A negative dy drags up. The centre, (30, 30), lies inside the comp's area, and the distance
    // that counts is from the press to the last point: -50 goes through -25.
    void dragBy(int dy)
    {
        TestMouse::press(*panel, centre());
        TestMouse::dragTo(*panel, centre() + juce::Point<int>(0, dy / 2));
        TestMouse::dragTo(*panel, centre() + juce::Point<int>(0, dy));
        TestMouse::release(*panel, centre() + juce::Point<int>(0, dy));
    }

    // Order matters: folder is made from folders, and destruction in reverse takes the window
    // first, then the panel, then the skin the panel points to.
    TemporaryFolder folders;
    juce::File folder { folders.makeFolder("knob") };
    Skin skin;
    std::unique_ptr<SkinGUI> panel;
    std::unique_ptr<TestWindow> window;
    SkinKnob* knob = nullptr;
};
} // namespace

TEST(SkinKnob, ADragUpMovesTheValueBySensitivityPixelsForTheRange)
{
    ASSERT_TRUE(TestDisplay::require());
    KnobOnScreen k("type=\"1\" sensitivity=\"200\"");
    ASSERT_TRUE(k.window->isShowing());
    ASSERT_NE(k.knob, nullptr);
    EXPECT_TRUE(k.knob->isVisible());
    EXPECT_EQ(k.knob->getBounds(), k.panel->getCompControl(0)->getLocalBounds());

    // 50 of 200 pixels add 0.25; the 30 down then take off 0.15, leaving 0.1.
    k.dragBy(-50);
    EXPECT_DOUBLE_EQ(k.comp().getValue(), 0.25);
    k.dragBy(30);
    EXPECT_DOUBLE_EQ(k.comp().getValue(), 0.1);
    // Set from elsewhere, the knob follows once the comp's message arrives, and drags from there.
    k.comp().setValue(0.9);
    k.comp().dispatchPendingMessages();
    EXPECT_DOUBLE_EQ(k.knob->getValue(), 0.9);
    // 100 of 200 pixels would take 0.9 to 1.4; the value stops at 1.
    k.dragBy(-100);
    EXPECT_DOUBLE_EQ(k.comp().getValue(), 1.0);
}

TEST(SkinKnob, AWheelStepMovesAFifthAsFarAsOnAPlainSlider)
{
    ASSERT_TRUE(TestDisplay::require());
    KnobOnScreen k("type=\"1\"");
    ASSERT_TRUE(k.window->isShowing());

    juce::Slider plain(juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    plain.setRange(0.0, 1.0, 0.0);
    plain.setSize(40, 40);
    TestWindow plainWindow(plain, { 300, 100 });
    ASSERT_TRUE(plainWindow.isShowing());
    TestMouse::wheel(plain, { 20, 20 }, 0.5f);
    // If the plain slider stayed at 0, a comp that ignored the wheel would pass too.
    ASSERT_GT(plain.getValue(), 0.0);

    TestMouse::wheel(*k.panel, k.centre(), 0.5f);
    EXPECT_NEAR(k.comp().getValue(), plain.getValue() / 5.0, 1e-9);
}

TEST(SkinKnob, CtrlAtAReleaseWithoutMovementResetsTheComp)
{
    ASSERT_TRUE(TestDisplay::require());
    KnobOnScreen k("type=\"1\"");
    ASSERT_TRUE(k.window->isShowing());
    // Without a sensitivity attribute 100 pixels cover the range, so 40 give 0.4.
    k.dragBy(-40);
    ASSERT_DOUBLE_EQ(k.comp().getValue(), 0.4);

    // Ctrl is also the fine-drag key: a drag with it held keeps what it did.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::ctrlModifier;
    k.dragBy(-20);
    EXPECT_GT(k.comp().getValue(), 0.4);
    // Ctrl is still held, and press and release share one point, so this resets.
    TestMouse::click(*k.panel, k.centre());
    EXPECT_EQ(k.comp().getValue(), 0.0);
}

TEST(SkinKnob, AClickStepsASwitchToItsNextFrame)
{
    ASSERT_TRUE(TestDisplay::require());
    struct Row
    {
        int end;
        juce::Array<double> values; // after each click
    };
    // A click adds 1 / end, and the click after 1 wraps to 0.
    for (const auto& row : { Row { 1, { 1.0, 0.0, 1.0 } }, Row { 3, { 1.0 / 3, 2.0 / 3, 1.0, 0.0 } } })
    {
        SCOPED_TRACE(row.end);
        KnobOnScreen k("type=\"2\" end=\"" + juce::String(row.end) + "\"");
        ASSERT_TRUE(k.window->isShowing());
        for (auto expected : row.values)
        {
            TestMouse::click(*k.panel, k.centre());
            EXPECT_NEAR(k.comp().getValue(), expected, 1e-12);
        }
    }
    // A span of 0 has nowhere to go.
    EXPECT_EQ(SkinKnob::nextSwitchValue(0.3, 0), 0.3);
}

TEST(SkinKnob, ADisplayOnlyCompTakesNoInput)
{
    ASSERT_TRUE(TestDisplay::require());
    KnobOnScreen k("type=\"0\"");
    ASSERT_TRUE(k.window->isShowing());
    ASSERT_NE(k.knob, nullptr);
    EXPECT_FALSE(k.knob->isVisible());
    // The input lands on the comp's area, but its knob is hidden.
    k.dragBy(-30);
    TestMouse::click(*k.panel, k.centre());
    TestMouse::wheel(*k.panel, k.centre(), 0.5f);
    EXPECT_EQ(k.comp().getValue(), 0.0);
}
