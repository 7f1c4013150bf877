#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ParameterControlsTestTools.h"
#include "ParameterPopup.h"
#include "ParameterSlider.h"
#include "SimpleParameter.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestPictures.h"
#include "support/TestWindow.h"

// The parameter pop-up opened by real presses on sliders of a real processor's strip: its size and place
// under the slider, its reuse for a second slider of the same parameter and its replacement for another
// parameter, and edits in it (typed, and dragged through its own window) recorded in the frame's history
// although it lives outside the editor's tree.

HALVORK_SUITE_NEEDS_DISPLAY(ParameterPopupOnTheDesktop);

namespace
{
struct PopupScene
{
    PopupScene()
        : host(*strip.frame),
          thresholdA(host.place(std::make_unique<ParameterSlider>(&strip.parameter("threshold"), "", false), { 20, 20, 60, 40 })),
          thresholdB(host.place(std::make_unique<ParameterSlider>(&strip.parameter("threshold"), "", false), { 200, 20, 60, 40 })),
          ratio(host.place(std::make_unique<ParameterSlider>(&strip.parameter("ratio"), "", false), { 380, 20, 51, 40 })),
          window(host)
    {
    }

    static CompPopup& popup() { return *CompPopup::getInstance(); }
    static ParameterPopup* content() { return dynamic_cast<ParameterPopup*>(popup().getChildComponent(0)); }

    // A press and release on the slider's middle, then the fade-in ended.
    void clickOn(juce::Component& slider)
    {
        TestMouse::click(slider, slider.getLocalBounds().getCentre());
        juce::Desktop::getInstance().getAnimator().cancelAnimation(&popup(), true);
    }

    RealStrip strip;
    StripHost host;
    ParameterSlider& thresholdA;
    ParameterSlider& thresholdB;
    ParameterSlider& ratio;
    TestWindow window;
};

// The pop-up's width for a title and a value text that each fit one line: 10 more than the wider of them.
int expectedWidth(Parameter& p)
{
    const juce::Font font;
    return (int) (juce::jmax(font.getStringWidthFloat(p.getTitle()), font.getStringWidthFloat(p.getText())) + 10.0f);
}

void expectUnder(const juce::Component& slider, const juce::Component& popup)
{
    const auto s = slider.getScreenBounds();
    EXPECT_EQ(popup.getScreenBounds().getX(), s.getX() + (s.getWidth() - popup.getWidth()) / 2);
    EXPECT_EQ(popup.getScreenBounds().getY(), s.getBottom());
}
}

TEST(ParameterPopupOnTheDesktop, OpensUnderTheSliderIsReusedForTheSameParameterAndReplacedForAnother)
{
    ASSERT_TRUE(TestDisplay::require());
    PopupScene scene;
    ASSERT_TRUE(scene.window.isShowing());
    auto& threshold = scene.strip.parameter("threshold");

    scene.clickOn(scene.thresholdA);
    auto* first = PopupScene::content();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSlider().getParameter(), &threshold);
    EXPECT_EQ(first->getTarget(), &scene.thresholdA);
    EXPECT_EQ(first->getTitleLabel().getText(), threshold.getTitle());
    EXPECT_EQ(first->getWidth(), expectedWidth(threshold));
    EXPECT_EQ(first->getHeight(), 2 * PimseyLook::rowSize);
    EXPECT_EQ(PopupScene::popup().getBounds().getWidth(), first->getWidth());
    expectUnder(scene.thresholdA, PopupScene::popup());
    // The pop-up's own slider shows the value and opens no pop-up of its own.
    EXPECT_TRUE(first->getSlider().getIconName().isEmpty());
    EXPECT_FALSE(first->getSlider().arePopupsAllowed());
    EXPECT_EQ(first->getSlider().getBounds(), juce::Rectangle<int>(0, 24, first->getWidth(), 24));
    EXPECT_FALSE(first->getExpandButton().isEnabled());

    scene.clickOn(scene.thresholdB);
    EXPECT_EQ(PopupScene::content(), first) << "the same parameter reuses the pop-up";
    EXPECT_EQ(first->getTarget(), &scene.thresholdB);
    expectUnder(scene.thresholdB, PopupScene::popup());

    juce::Component::SafePointer<juce::Component> old(first);
    scene.clickOn(scene.ratio);
    auto* second = PopupScene::content();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getSlider().getParameter(), &scene.strip.parameter("ratio"));
    EXPECT_EQ(second->getWidth(), expectedWidth(scene.strip.parameter("ratio")));
    expectUnder(scene.ratio, PopupScene::popup());
    EXPECT_TRUE(TestWindow::pumpUntil([&] { return old == nullptr; }, 2000)) << "the replaced content is deleted";
}

TEST(ParameterPopupOnTheDesktop, AnEditInThePopupIsOneUndoStepOfTheFramesHistory)
{
    ASSERT_TRUE(TestDisplay::require());
    PopupScene scene;
    auto& threshold = scene.strip.parameter("threshold");
    threshold.setValue(nullptr, {}, true, -20.0);

    scene.clickOn(scene.thresholdA);
    auto* content = PopupScene::content();
    ASSERT_NE(content, nullptr);
    // The pop-up lives on the desktop; its slider reaches the frame through the slider that opened it.
    EXPECT_EQ(content->getHistory(), &scene.strip.history());
    EXPECT_EQ(&content->getLock(), &scene.strip.frame->getLock());
    auto& inner = content->getSlider();
    EXPECT_EQ(ZOLTHistory::findFor(&inner), &scene.strip.history());
    EXPECT_EQ(&LockSource::findLockFor(&inner), &scene.strip.frame->getLock());

    // A typed value, as the pop-up's value editor takes it.
    inner.showEditor();
    ASSERT_NE(inner.getCurrentTextEditor(), nullptr);
    ZOLTHistory::findForAndBeginTransaction(inner.getNameText(), &inner);
    inner.getCurrentTextEditor()->setText("-12", false);
    inner.textEditorReturnKeyPressed(*inner.getCurrentTextEditor());
    EXPECT_NEAR(threshold.getValue(), -12.0, 1e-9);
    ASSERT_TRUE(scene.strip.history().canUndo());
    EXPECT_EQ(scene.strip.history().getUndoDescription(), inner.getNameText());
    scene.strip.history().undo();
    EXPECT_NEAR(threshold.getValue(), -20.0, 1e-9);
    EXPECT_FALSE(scene.strip.history().canUndo());
}

TEST(ParameterPopupOnTheDesktop, ADragInThePopupsSliderIsOneUndoStepUnderItsName)
{
    ASSERT_TRUE(TestDisplay::require());
    // The pop-up was on the desktop before this editor's window opened (an editor closed and opened again).
    auto earlier = std::make_unique<PopupScene>();
    earlier->clickOn(earlier->thresholdA);
    earlier.reset();
    PopupScene scene;
    auto& threshold = scene.strip.parameter("threshold");
    threshold.setValue(nullptr, {}, true, -20.0);
    const double startNormalised = threshold.getNormalised();

    scene.clickOn(scene.thresholdA);
    auto* content = PopupScene::content();
    ASSERT_NE(content, nullptr);
    auto& inner = content->getSlider();
    ASSERT_TRUE(inner.isShowing());
    ASSERT_NE(inner.getPeer(), scene.thresholdA.getPeer()) << "the pop-up is a desktop window of its own";
    ASSERT_TRUE(scene.window.getWindow().getScreenBounds().contains(inner.getScreenBounds()))
        << "the pop-up lies over the editor's window";
    const int stepsBefore = scene.strip.history().getUndoDescriptions().size();

    // Pressed, dragged and released inside the pop-up's slider through the pop-up's own window, with the
    // message loop running between the events as it does for a user.
    const auto centre = inner.getLocalBounds().getCentre();
    const auto pump = [] { TestWindow::pumpUntil([] { return false; }, 50); };
    TestMouse::press(inner, centre);
    pump();
    EXPECT_TRUE(inner.isMouseButtonDown()) << "the press reaches the pop-up's slider";
    TestMouse::dragTo(inner, centre + juce::Point<int>(0, -25));
    pump();
    TestMouse::dragTo(inner, centre + juce::Point<int>(0, -50));
    pump();
    const double dragged = threshold.getValue();
    // 500 pixels cross the whole range.
    EXPECT_NEAR(threshold.getNormalised(), startNormalised + 0.1, 1e-9);
    TestMouse::release(inner, centre + juce::Point<int>(0, -50));
    pump();

    EXPECT_EQ(PopupScene::content(), content) << "the pop-up keeps its content";
    EXPECT_NEAR(threshold.getValue(), dragged, 1e-9);
    EXPECT_EQ(scene.strip.history().getUndoDescriptions().size(), stepsBefore + 1);
    EXPECT_EQ(scene.strip.history().getUndoDescription(), inner.getNameText());
    EXPECT_TRUE(scene.strip.history().undo());
    EXPECT_NEAR(threshold.getValue(), -20.0, 1e-9);
    EXPECT_TRUE(scene.strip.history().redo());
    EXPECT_NEAR(threshold.getValue(), dragged, 1e-9);
}

TEST(ParameterPopupOnTheDesktop, ADoubleClickOpensTheValueEditorAndKeepsThePopupOpen)
{
    ASSERT_TRUE(TestDisplay::require());
    PopupScene scene;
    TestMouse::click(scene.ratio, { 10, 10 });
    TestMouse::click(scene.ratio, { 10, 10 });
    auto* content = PopupScene::content();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->getSlider().isBeingEdited());
    EXPECT_FALSE(PopupScene::popup().isTimerRunning()) << "no hide while the user types";
}

TEST(ParameterPopupOnTheDesktop, APopupWhoseSliderAndParameterWentEditsNothingAndShowsNothing)
{
    ASSERT_TRUE(TestDisplay::require());
    TemporaryDataFolders folders;
    auto parameter = std::make_unique<SimpleParameter>("gone", 0.0, 1.0, 0.5);
    auto target = std::make_unique<ParameterSlider>(parameter.get(), "", false);
    ParameterPopup content(parameter.get(), target.get());
    target.reset();
    EXPECT_EQ(&content.getLock(), &LockSource::globalLock());
    EXPECT_EQ(content.getHistory(), nullptr);
    parameter.reset();
    EXPECT_EQ(content.getParameter(), nullptr);
    content.updateSize();
    EXPECT_EQ(content.getWidth(), 10);
    EXPECT_EQ(content.getHeight(), 48);
}

TEST(ParameterPopupOnTheDesktop, PictureOfAPopupUnderItsControl)
{
    ASSERT_TRUE(TestDisplay::require());
    PopupScene scene;
    scene.strip.parameter("threshold").setValue(nullptr, {}, true, -18.5);
    scene.clickOn(scene.thresholdA);
    auto* content = PopupScene::content();
    ASSERT_NE(content, nullptr);
    // The pop-up is a desktop window of its own: its picture is laid over the editor's where it shows.
    auto picture = scene.host.createComponentSnapshot(scene.host.getLocalBounds());
    {
        juce::Graphics g(picture);
        const auto at = scene.host.getLocalPoint(nullptr, PopupScene::popup().getScreenPosition());
        g.setOpacity(PopupScene::popup().getAlpha());
        g.drawImageAt(PopupScene::popup().createComponentSnapshot(PopupScene::popup().getLocalBounds()), at.x, at.y);
    }
    EXPECT_TRUE(saveTestPicture(picture, "parameter-controls", "popup-under-threshold").existsAsFile());
}
