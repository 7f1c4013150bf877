#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

#include "CompPopup.h"
#include "DBParameter.h"
#include "HostParameter.h"
#include "OnOffParameter.h"
#include "Parameter.h"
#include "ParameterAnalyzer.h"
#include "ParameterGroup.h"
#include "ParameterPopup.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"
#include "ZOLTFrame.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTHistory.h"
#include "support/EditorHarness.h"
#include "support/RecordingGraphicsContext.h"
#include "support/TestPictures.h"

HALVORK_SUITE_NEEDS_DISPLAY(ParameterSliderInput);

namespace
{
// A row of sliders inside the editor window, which gives them the frame's undo history, processing lock and
// help bar; the row is their parameter group, as a skin view is.
struct SliderRow : juce::Component, ParameterGroup
{
    bool areReadoutsShown() override { return readouts; }
    bool readouts = false;
};

// Records, for each change of the parameters it listens to, whether the frame's lock was held meanwhile:
// another thread then cannot take it.
struct LockWitness : ParameterListener
{
    explicit LockWitness(juce::CriticalSection& l) : lock(l) {}
    void parameterChanged(Parameter*, ZOLTHistory*) override
    {
        bool free = false;
        std::thread probe([&] {
            free = lock.tryEnter();
            if (free)
                lock.exit();
        });
        probe.join();
        held.add(! free);
    }
    juce::CriticalSection& lock;
    juce::Array<bool> held;
};

constexpr int sliderWidth = 100;
constexpr int sliderHeight = PimseyLook::rowSize;
}

// Sliders of a real processor's parameters in a window on the test display, driven through the peer.
class ParameterSliderInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestDisplay::require());
        ui = std::make_unique<EditorHarness>();
        row.setBounds(0, 0, ui->getEditor().getWidth(), 300);
        ui->getEditor().addAndMakeVisible(row);
    }

    void TearDown() override
    {
        if (ui == nullptr)
            return;
        ui->releaseModifiers();
        sliders.clear();
        ui->getEditor().removeChildComponent(&row);
        ui.reset();
    }

    ZOLTFrame& frame() { return ui->getFrame(); }

    Parameter& param(const juce::String& name)
    {
        auto& list = frame().getPluginParameters();
        for (int i = 0; i < list.getNumParameters(); ++i)
            if (list.getParameter(i)->getName() == name)
                return *list.getParameter(i);
        ADD_FAILURE() << "no parameter " << name;
        return *list.getParameter(0);
    }

    HostParameter& hostAdapter(Parameter& p)
    {
        for (auto* hp : ui->getProcessor().getParameters())
            if (auto* adapter = dynamic_cast<HostParameter*>(hp); adapter != nullptr && adapter->getParameter() == &p)
                return *adapter;
        ADD_FAILURE() << "no host adapter";
        return *dynamic_cast<HostParameter*>(ui->getProcessor().getParameters()[0]);
    }

    // A slider on the parameter, set to the normalised value first (without undo), in the next place of the row.
    ParameterSlider& slider(const juce::String& name, double normalised = 0.5, bool showValue = false)
    {
        auto& p = param(name);
        p.setNormalised(nullptr, true, normalised);
        auto* s = sliders.add(new ParameterSlider(&p, {}, showValue));
        const int index = sliders.size() - 1;
        s->setBounds(20 + (index % 5) * (sliderWidth + 10), 150 + (index / 5) * (sliderHeight + 10), sliderWidth,
                     sliderHeight);
        s->showOptionsMenu = [this](Parameter& shown, ParameterSlider&) { menus.add(&shown); };
        row.addAndMakeVisible(s);
        return *s;
    }

    ZOLTHistory& history() { return *frame().getHistory(); }
    int steps() { return history().getUndoDescriptions().size(); }

    static juce::Point<int> centre(juce::Component& c) { return c.getLocalBounds().getCentre(); }

    void drag(juce::Component& c, juce::Point<int> by)
    {
        TestMouse::press(c, centre(c));
        TestMouse::dragTo(c, centre(c) + by / 2);
        TestMouse::dragTo(c, centre(c) + by);
        TestMouse::release(c, centre(c) + by);
    }

    void type(const juce::String& text)
    {
        for (auto ch : text)
            ui->press(juce::KeyPress((int) ch, 0, ch));
        ui->press(juce::KeyPress(juce::KeyPress::returnKey));
    }

    void hold(juce::ModifierKeys keys) { ui->holdModifiers(keys); }
    void release() { ui->releaseModifiers(); }

    // The last gesture is one undo step of that name, from `before` to `after`, which undo and redo replay.
    void expectOneStep(Parameter& p, int stepsBefore, const juce::String& name, double before, double after)
    {
        EXPECT_EQ(steps(), stepsBefore + 1);
        EXPECT_EQ(history().getUndoDescription(), name);
        EXPECT_NEAR(p.getValue(), after, 1e-9);
        EXPECT_TRUE(history().undo());
        EXPECT_NEAR(p.getValue(), before, 1e-9);
        EXPECT_TRUE(history().redo());
        EXPECT_NEAR(p.getValue(), after, 1e-9);
    }

    std::unique_ptr<EditorHarness> ui;
    SliderRow row;
    juce::OwnedArray<ParameterSlider> sliders;
    juce::Array<Parameter*> menus;
};

TEST_F(ParameterSliderInput, VerticalDragMovesByItsStepAndIsOneUndoStep)
{
    struct Case
    {
        const char* name;
        juce::ModifierKeys keys;
        int dy;
        double normalisedChange;
    };
    // 500 pixels cross the whole range, 5000 with a modifier; Ctrl is the fine-drag key and does not reset.
    const Case cases[] = { { "threshold", {}, -100, 0.2 },
                           { "threshold", {}, 60, -0.12 },
                           { "ratio", juce::ModifierKeys::shiftModifier, -100, 0.02 },
                           { "mix", juce::ModifierKeys::ctrlModifier, 100, -0.02 },
                           { "knee", juce::ModifierKeys::altModifier, -50, 0.01 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.name) + " " + juce::String(c.keys.getRawFlags()) + " " + juce::String(c.dy));
        auto& s = slider(c.name, 0.4);
        auto& p = *s.getParameter();
        const double before = p.getValue();
        const int stepsBefore = steps();
        hold(c.keys);
        drag(s, { 0, c.dy });
        release();
        EXPECT_NEAR(p.getNormalised(), 0.4 + c.normalisedChange, 1e-9);
        EXPECT_NE(p.getValue(), p.getDefault());
        expectOneStep(p, stepsBefore, p.getTitle(), before, p.getMinimum() + (0.4 + c.normalisedChange) * p.getRangeLength());
    }
}

TEST_F(ParameterSliderInput, HorizontalDragChangesNothingAndRecordsNothing)
{
    auto& s = slider("threshold", 0.3);
    const double before = s.getParameter()->getValue();
    const int stepsBefore = steps();
    drag(s, { 45, 0 });
    EXPECT_EQ(s.getParameter()->getValue(), before);
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(ParameterSliderInput, DragBackToThePressRowIsStillRecorded)
{
    auto& s = slider("threshold", 0.5);
    auto& p = *s.getParameter();
    const double before = p.getValue();
    const int stepsBefore = steps();
    TestMouse::press(s, centre(s));
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, -50));
    const double dragged = p.getValue();
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(30, 0));
    TestMouse::release(s, centre(s) + juce::Point<int>(30, 0));
    // A move back onto the press row changes nothing, so the value dragged to stays and is one step.
    EXPECT_NE(dragged, before);
    expectOneStep(p, stepsBefore, p.getTitle(), before, dragged);
}

TEST_F(ParameterSliderInput, WheelNotchesOfOneGestureAreOneStep)
{
    auto& s = slider("threshold", 0.5);
    auto& p = *s.getParameter();
    const double before = p.getValue();
    const int stepsBefore = steps();
    // One unit of a range wider than 2 per notch, whatever the size of the delta; down is down.
    for (float delta : { 0.1f, 0.5f, 0.02f })
        TestMouse::wheel(s, centre(s), delta);
    EXPECT_NEAR(p.getValue(), before + 3.0, 1e-9);
    EXPECT_TRUE(s.isWheelGestureOpen());
    expectOneStep(p, stepsBefore, "change \"" + p.getTitle() + "\"", before, before + 3.0);

    // The highlight timer ends the gesture; the next notch begins another step.
    s.timerCallback();
    EXPECT_FALSE(s.isWheelGestureOpen());
    hold(juce::ModifierKeys::shiftModifier);
    TestMouse::wheel(s, centre(s), -1.0f);
    release();
    expectOneStep(p, stepsBefore + 1, "change \"" + p.getTitle() + "\"", before + 3.0, before + 2.9);
    EXPECT_TRUE(history().undo());
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(p.getValue(), before, 1e-9);
}

TEST_F(ParameterSliderInput, AWheelGestureAndADragAreTwoSteps)
{
    auto& s = slider("threshold", 0.5);
    auto& p = *s.getParameter();
    const double before = p.getValue();
    const int stepsBefore = steps();
    TestMouse::wheel(s, centre(s), 0.2f);
    // Pressed while the wheel gesture is still open (its timer has not run).
    drag(s, { 0, -50 });
    const double dragged = p.getValue();
    TestMouse::wheel(s, centre(s), 0.2f);
    EXPECT_EQ(steps(), stepsBefore + 3);
    EXPECT_EQ(history().getUndoDescription(), "change \"" + p.getTitle() + "\"");
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(p.getValue(), dragged, 1e-9);
    EXPECT_EQ(history().getUndoDescription(), p.getTitle());
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(p.getValue(), before + 1.0, 1e-9);
    EXPECT_TRUE(history().undo());
    EXPECT_NEAR(p.getValue(), before, 1e-9);
}

TEST_F(ParameterSliderInput, WheelIgnoresSidewaysStepsAndVisibleOptionSliders)
{
    auto& threshold = slider("threshold", 0.5);
    auto& revision = slider("revision", 0.0);
    const double thresholdBefore = threshold.getParameter()->getValue();
    const int stepsBefore = steps();
    TestMouse::wheel(threshold, centre(threshold), 0.0f, 0.3f);
    TestMouse::wheel(threshold, centre(threshold), 0.2f, 0.3f);
    TestMouse::wheel(revision, centre(revision), 0.3f);
    EXPECT_EQ(threshold.getParameter()->getValue(), thresholdBefore);
    EXPECT_EQ(revision.getParameter()->getValue(), 0.0);
    EXPECT_EQ(steps(), stepsBefore);
}

TEST_F(ParameterSliderInput, ClickTogglesATwoOptionParameter)
{
    auto& s = slider("ms", 0.0);
    auto& p = *s.getParameter();
    const int stepsBefore = steps();
    TestMouse::click(s, centre(s));
    expectOneStep(p, stepsBefore, p.getTitle(), 0.0, 1.0);
    TestMouse::click(s, centre(s) + juce::Point<int>(20, 0));
    expectOneStep(p, stepsBefore + 1, p.getTitle(), 1.0, 0.0);
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(ParameterSliderInput, CtrlClickResetsToTheDefault)
{
    auto& s = slider("threshold", 0.3);
    auto& p = *s.getParameter();
    const double before = p.getValue();
    const int stepsBefore = steps();
    hold(juce::ModifierKeys::ctrlModifier);
    TestMouse::click(s, centre(s));
    release();
    expectOneStep(p, stepsBefore, p.getTitle(), before, p.getDefault());
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(ParameterSliderInput, ClickWithoutMovementOnAPlainParameterDoesNothing)
{
    auto& s = slider("threshold", 0.3);
    const double before = s.getParameter()->getValue();
    const int stepsBefore = steps();
    TestMouse::click(s, centre(s));
    EXPECT_EQ(s.getParameter()->getValue(), before);
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(ParameterSliderInput, OptionsMenuPickIsOneUndoStep)
{
    // A right click opens the menu of any parameter; a left click that of a parameter with options.
    auto& threshold = slider("threshold", 0.3);
    TestMouse::press(threshold, centre(threshold), juce::ModifierKeys::rightButtonModifier);
    TestMouse::release(threshold, centre(threshold), juce::ModifierKeys::rightButtonModifier);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], threshold.getParameter());

    auto& s = slider("revision", 0.0);
    auto& p = *s.getParameter();
    const int stepsBefore = steps();
    TestMouse::click(s, centre(s));
    ASSERT_EQ(menus.size(), 2);
    ASSERT_EQ(menus[1], &p);
    // The pick, as the menu would hand it back: the third option.
    const auto menu = p.createOptionsMenu(&s);
    EXPECT_GE(menu.getNumItems(), p.getNumOptions());
    p.applyOptionsMenuResult(3, &s);
    expectOneStep(p, stepsBefore, p.getTitle(), 0.0, p.getOptions()[2]->getValue());
}

TEST_F(ParameterSliderInput, TypedValuesAfterADoubleClick)
{
    struct Case
    {
        const char* name;
        const char* text;
        double expected; // NaN: the value stays
    };
    const double keeps = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        { "threshold", "-12", -12.0 },   // valid
        { "threshold", "-6 dB", -6.0 },  // with the unit after a blank
        { "threshold", "-80db", -50.0 }, // below the range: clamped
        { "threshold", "12dB", 0.0 },    // above the range: clamped
        { "threshold", "abc", keeps },   // no number: the value stays, as for the other kinds
        { "threshold", "db", keeps },
        { "mix", "40 %", 0.4 },
        { "mix", "most", keeps },
        { "ratio", "4:1", 0.75 },
        { "ratio", "fast", keeps },      // a ratio that does not read keeps the value
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.name) + " \"" + c.text + "\"");
        auto& s = slider(c.name, 0.5);
        auto& p = *s.getParameter();
        const double before = p.getValue();
        const double expected = std::isnan(c.expected) ? before : c.expected;
        const int stepsBefore = steps();
        TestMouse::doubleClick(s, centre(s));
        auto* editor = s.getCurrentTextEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->getText(), p.getText());
        ASSERT_TRUE(EditorHarness::pumpUntil([&] { return editor->hasKeyboardFocus(false); }));
        type(c.text);
        // The editor tells its listeners about Return through a message.
        EXPECT_TRUE(EditorHarness::pumpUntil([&] { return s.getCurrentTextEditor() == nullptr; }));
        EXPECT_NEAR(p.getValue(), expected, 1e-9);
        EXPECT_EQ(s.getText(), p.getText());
        if (expected == before)
            EXPECT_EQ(steps(), stepsBefore);
        else
            expectOneStep(p, stepsBefore, p.getTitle(), before, expected);
    }
}

TEST_F(ParameterSliderInput, TypingGoesOnWhileTheParameterChanges)
{
    auto& s = slider("threshold", 0.5);
    auto& p = *s.getParameter();
    TestMouse::doubleClick(s, centre(s));
    ASSERT_NE(s.getCurrentTextEditor(), nullptr);
    ASSERT_TRUE(EditorHarness::pumpUntil([&] { return s.getCurrentTextEditor()->hasKeyboardFocus(false); }));
    ui->press(juce::KeyPress('-', 0, '-'));
    ui->press(juce::KeyPress('3', 0, '3'));
    // The host moves the parameter and the mouse leaves and comes back: the typed text stays.
    hostAdapter(p).setValueNotifyingHost(0.2f);
    EditorHarness::pumpUntil([] { return false; }, 50);
    TestMouse::moveTo(row, { 5, 5 });
    TestMouse::moveTo(s, centre(s));
    ASSERT_NE(s.getCurrentTextEditor(), nullptr);
    EXPECT_EQ(s.getCurrentTextEditor()->getText(), "-3");
    ui->press(juce::KeyPress(juce::KeyPress::returnKey));
    EXPECT_TRUE(EditorHarness::pumpUntil([&] { return s.getCurrentTextEditor() == nullptr; }));
    EXPECT_EQ(p.getValue(), -3.0);
    EXPECT_EQ(s.getText(), "-3.00db");
}

TEST_F(ParameterSliderInput, HostChangeWhileTheMouseIsDown)
{
    auto& s = slider("threshold", 0.5);
    auto& p = *s.getParameter();
    const double before = p.getValue();
    const int stepsBefore = steps();
    TestMouse::press(s, centre(s));
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, 50));
    EXPECT_NEAR(p.getNormalised(), 0.4, 1e-9);

    hostAdapter(p).setValueNotifyingHost(0.9f);
    EXPECT_NEAR(p.getNormalised(), 0.9, 1e-6);
    ASSERT_TRUE(EditorHarness::pumpUntil([&] { return s.getText() == p.getText(); }));
    EXPECT_EQ(steps(), stepsBefore);

    // The drag goes on from where it was pressed.
    TestMouse::dragTo(s, centre(s) + juce::Point<int>(0, 100));
    TestMouse::release(s, centre(s) + juce::Point<int>(0, 100));
    EXPECT_NEAR(p.getNormalised(), 0.3, 1e-9);
    expectOneStep(p, stepsBefore, p.getTitle(), before, p.getMinimum() + 0.3 * p.getRangeLength());

    // A host change while pressed without moving is kept, and the release records nothing. (Pressed
    // away from the first press, so that the two presses do not make a double click.)
    const auto aside = centre(s) + juce::Point<int>(30, 0);
    TestMouse::press(s, aside);
    hostAdapter(p).setValueNotifyingHost(0.1f);
    TestMouse::release(s, aside);
    EXPECT_NEAR(p.getNormalised(), 0.1, 1e-6);
    EXPECT_EQ(steps(), stepsBefore + 1);
    ASSERT_TRUE(EditorHarness::pumpUntil([&] { return s.getText() == p.getText(); }));
}

TEST_F(ParameterSliderInput, FollowsItsParameterUntilEitherGoes)
{
    auto& s = slider("threshold", 0.5);
    auto& p = *s.getParameter();
    {
        // A slider that went no longer listens.
        ParameterSlider gone(&p, {}, false);
    }
    p.setValue(nullptr, {}, true, -7.0);
    ASSERT_TRUE(EditorHarness::pumpUntil([&] { return s.getText() == "-7.00db"; }));
    EXPECT_TRUE(s.isHighlighted());
    s.timerCallback();
    EXPECT_FALSE(s.isHighlighted());

    // A parameter that goes first leaves its slider inert.
    auto owned = std::make_unique<DBParameter>("gain", -24.0, 24.0, 0.0);
    auto* orphan = sliders.add(new ParameterSlider(owned.get(), {}, false));
    orphan->setBounds(20, 100, sliderWidth, sliderHeight);
    row.addAndMakeVisible(orphan);
    owned.reset();
    EXPECT_EQ(orphan->getParameter(), nullptr);
    const int stepsBefore = steps();
    drag(*orphan, { 0, -40 });
    TestMouse::wheel(*orphan, centre(*orphan), 0.4f);
    TestMouse::doubleClick(*orphan, centre(*orphan) + juce::Point<int>(20, 0));
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_TRUE(orphan->createComponentSnapshot(orphan->getLocalBounds()).isValid());
}

TEST_F(ParameterSliderInput, PictureOfEveryKind)
{
    const char* names[] = { "threshold", "mix", "ratio", "ms", "revision" };
    const double values[] = { 0.6, 0.6, 0.75, 1.0, 2.0 / 3.0 };
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 5; ++i)
            slider(names[i], values[i], line == 1);

    // The mix slider is hovered, the ratio slider of the value row is being edited as text (the editor
    // is modal, so it opens after the hover; a real double click opens it in TypedValuesAfterADoubleClick).
    for (auto* s : sliders)
        s->timerCallback();
    TestMouse::moveTo(*sliders[1], centre(*sliders[1]));
    EXPECT_TRUE(sliders[1]->isHighlighted());
    sliders[7]->showEditor();
    ASSERT_NE(sliders[7]->getCurrentTextEditor(), nullptr);
    sliders[7]->getCurrentTextEditor()->moveCaretToEnd();

    const auto area = juce::Rectangle<int>(10, 140, 5 * (sliderWidth + 10) + 10, 2 * (sliderHeight + 10) + 10);
    const auto image = row.createComponentSnapshot(area, true, 2.0f);
    const auto file = saveTestPicture(image, "editor", "parameter-sliders");
    EXPECT_TRUE(file.existsAsFile());
}

TEST_F(ParameterSliderInput, EveryChangeOfAGestureIsMadeUnderTheFrameLock)
{
    auto& threshold = slider("threshold", 0.5);
    auto& ms = slider("ms", 0.0);
    auto& revision = slider("revision", 0.0);
    LockWitness witness(frame().getLock());
    for (auto* s : { &threshold, &ms, &revision })
        s->getParameter()->addParameterListener(&witness);

    drag(threshold, { 0, -30 });
    TestMouse::wheel(threshold, centre(threshold), 0.3f);
    hold(juce::ModifierKeys::ctrlModifier);
    TestMouse::click(threshold, centre(threshold) + juce::Point<int>(20, 0));
    release();
    TestMouse::click(ms, centre(ms));
    TestMouse::click(revision, centre(revision));
    revision.getParameter()->applyOptionsMenuResult(2, &revision);
    TestMouse::doubleClick(threshold, centre(threshold) + juce::Point<int>(-20, 0));
    ASSERT_NE(threshold.getCurrentTextEditor(), nullptr);
    ASSERT_TRUE(EditorHarness::pumpUntil([&] { return threshold.getCurrentTextEditor()->hasKeyboardFocus(false); }));
    type("-9");
    ASSERT_TRUE(EditorHarness::pumpUntil([&] { return threshold.getCurrentTextEditor() == nullptr; }));
    EXPECT_EQ(threshold.getParameter()->getValue(), -9.0);

    for (auto* s : { &threshold, &ms, &revision })
        s->getParameter()->removeParameterListener(&witness);
    // Two drag steps, a wheel step, the reset, the toggle, the option and the typed value.
    EXPECT_EQ(witness.held.size(), 7);
    EXPECT_FALSE(witness.held.contains(false));
}

TEST_F(ParameterSliderInput, DisplayOnlyParameterTakesNoClicks)
{
    auto& s = slider("ms", 0.0);
    s.getParameter()->setDisplayOnly(true);
    ASSERT_TRUE(EditorHarness::pumpUntil([&] {
        bool self = true, children = true;
        s.getInterceptsMouseClicks(self, children);
        return ! self && ! children;
    }));
    TestMouse::click(s, centre(s));
    EXPECT_EQ(s.getParameter()->getValue(), 0.0);
}

TEST_F(ParameterSliderInput, HelpAndPopUps)
{
    auto* helpBar = ui->getEditor().getHelpBar();
    ASSERT_NE(helpBar, nullptr);
    const auto helpRow = [&]() { return dynamic_cast<ParameterAnalyzer*>(helpBar->getChildComponent(0)); };
    const auto helpRowParameter = [&]() -> Parameter* {
        auto* shown = helpRow();
        return shown != nullptr ? shown->getParameter() : nullptr;
    };
    // Entering asks for the help row after the help delay; a press shows it at once.
    auto& wide = slider("threshold", 0.5);
    auto& other = slider("ratio", 0.5);
    ui->hover(wide);
    ui->fireHelpTimer();
    EXPECT_EQ(helpRowParameter(), wide.getParameter());
    TestMouse::press(other, centre(other));
    EXPECT_EQ(helpRowParameter(), other.getParameter());
    TestMouse::release(other, centre(other));

    // A slider taller than wide has the help bar open the editor of its help row's own slider.
    auto& tall = slider("mix", 0.5);
    tall.setBounds(tall.getX(), 40, PimseyLook::rowSize, 90);
    TestMouse::doubleClick(tall, centre(tall));
    EXPECT_EQ(helpRowParameter(), tall.getParameter());
    EXPECT_EQ(tall.getCurrentTextEditor(), nullptr);
    ASSERT_NE(helpRow(), nullptr);
    ASSERT_NE(helpRow()->getSlider(), nullptr);
    EXPECT_NE(helpRow()->getSlider()->getCurrentTextEditor(), nullptr);
    helpRow()->getSlider()->hideEditor(true);

    // With readouts shown, a slider with an icon opens its pop-up instead of the inline editor.
    EXPECT_FALSE(wide.arePopupsAllowed());
    row.readouts = true;
    EXPECT_TRUE(wide.arePopupsAllowed());
    TestMouse::doubleClick(wide, centre(wide));
    EXPECT_EQ(wide.getCurrentTextEditor(), nullptr);
    wide.setPopupsEnabled(false);
    EXPECT_FALSE(wide.arePopupsAllowed());
    TestMouse::doubleClick(wide, centre(wide) + juce::Point<int>(30, 0));
    EXPECT_NE(wide.getCurrentTextEditor(), nullptr);
}

TEST_F(ParameterSliderInput, WithReadoutsADragOnTheSliderAndOneInItsPopupAreOneStepEach)
{
    row.readouts = true;
    auto& s = slider("threshold", 0.4);
    auto& p = *s.getParameter();
    ASSERT_TRUE(s.arePopupsAllowed());
    const auto popupSlider = [] () -> ParameterSlider* {
        auto* content = dynamic_cast<ParameterPopup*>(CompPopup::getInstance()->getChildComponent(0));
        return content != nullptr ? &content->getSlider() : nullptr;
    };

    // The press on the editor's slider opens the pop-up; the drag goes on in the editor's window.
    double before = p.getValue();
    int stepsBefore = steps();
    drag(s, { 0, -50 });
    ui->pump();
    ASSERT_NE(popupSlider(), nullptr);
    EXPECT_TRUE(ui->getPeer().isFocused()) << "the pop-up takes no keyboard focus";
    EXPECT_FALSE(CompPopup::getInstance()->hasKeyboardFocus(true));
    expectOneStep(p, stepsBefore, s.getNameText(), before, p.getMinimum() + 0.5 * p.getRangeLength());

    // The same gesture inside the pop-up's slider, which lives in a desktop window of its own.
    auto& inner = *popupSlider();
    juce::Desktop::getInstance().getAnimator().cancelAnimation(CompPopup::getInstance(), true);
    ASSERT_TRUE(inner.isShowing());
    ASSERT_NE(inner.getPeer(), &ui->getPeer());
    before = p.getValue();
    stepsBefore = steps();
    // With the message loop running between the events, as it does for a user.
    TestMouse::press(inner, centre(inner));
    ui->pump();
    TestMouse::dragTo(inner, centre(inner) + juce::Point<int>(0, -25));
    ui->pump();
    TestMouse::dragTo(inner, centre(inner) + juce::Point<int>(0, -50));
    ui->pump();
    TestMouse::release(inner, centre(inner) + juce::Point<int>(0, -50));
    ui->pump();
    EXPECT_EQ(popupSlider(), &inner) << "the pop-up keeps its slider";
    expectOneStep(p, stepsBefore, inner.getNameText(), before, p.getMinimum() + 0.6 * p.getRangeLength());
}

namespace
{
// What a slider paints: bar rectangles, lines, filled paths (the icon) and glyphs (the text).
struct PaintRecorder : RecordingGraphicsContext
{
    void fillRect(const juce::Rectangle<float>& r) override { rects.push_back(r); }
    void fillPath(const juce::Path&, const juce::AffineTransform&) override { ++paths; }
    void drawLine(const juce::Line<float>& l) override { lines.push_back(l); }
    std::vector<juce::Rectangle<float>> rects;
    std::vector<juce::Line<float>> lines;
    int paths = 0;
};

PaintRecorder paintOf(ParameterSlider& s)
{
    PaintRecorder recorder;
    juce::Graphics g(recorder);
    s.paint(g);
    return recorder;
}
}

TEST(ParameterSliderPaint, IconOrTextAndTheBar)
{
    DBParameter gain("gain", -24.0, 24.0, 0.0);
    OnOffParameter power("power", false);
    struct Case
    {
        Parameter* parameter;
        bool showValue;
        double value;
        bool icon;
        int bars;
    };
    // A bipolar parameter at its centre paints only the centre line; a two-option one no bar at all.
    const Case cases[] = { { &gain, false, 0.0, true, 0 },
                           { &gain, true, 0.0, false, 0 },
                           { &gain, true, -6.0, false, 1 },
                           { &gain, false, 12.0, true, 1 },
                           { &power, true, 1.0, false, 0 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.parameter->getName() + " " + juce::String(c.value) + (c.showValue ? " value" : " icon"));
        c.parameter->setValue(nullptr, {}, true, c.value);
        ParameterSlider s(c.parameter, {}, c.showValue);
        s.setBounds(0, 0, 120, PimseyLook::rowSize);
        const auto painted = paintOf(s);
        EXPECT_EQ(painted.paths > 0, c.icon);
        EXPECT_EQ(painted.glyphs.empty(), c.icon);
        EXPECT_EQ((int) painted.rects.size(), c.bars);
        EXPECT_EQ(painted.lines.size(), c.parameter == &power ? 0u : 1u);
    }

    // The bar runs from the centre to the value: -12 dB over -24..24 is the quarter left of the middle.
    gain.setValue(nullptr, {}, true, -12.0);
    ParameterSlider s(&gain, {}, true);
    s.setBounds(0, 0, 120, PimseyLook::rowSize);
    const auto painted = paintOf(s);
    ASSERT_EQ(painted.rects.size(), 1u);
    EXPECT_FLOAT_EQ(painted.rects[0].getX(), 30.0f);
    EXPECT_FLOAT_EQ(painted.rects[0].getRight(), 60.0f);
    ASSERT_EQ(painted.lines.size(), 1u);
    EXPECT_FLOAT_EQ(painted.lines[0].getStartX(), 60.0f);
}
