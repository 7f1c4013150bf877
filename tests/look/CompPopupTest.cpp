#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <memory>

#include "CompPopup.h"
#include "LockSource.h"
#include "ZOLTHistory.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(PopupFixture);

namespace
{
// Pop-up content that tells when it is deleted and can run something from its own mouse callback.
struct Content : juce::Component
{
    Content(int w, int h) { setSize(w, h); }
    ~Content() override { *deleted = true; }
    void mouseUp(const juce::MouseEvent&) override
    {
        if (onMouseUp)
            onMouseUp();
        // Still running after the callback: the content must still be there.
        lastWidth = getWidth();
    }
    std::shared_ptr<bool> deleted = std::make_shared<bool>(false);
    std::function<void()> onMouseUp;
    int lastWidth = 0;
};

// The editor side: it hands out a lock and a history to the controls below it.
struct PopupHost : juce::Component, LockSource, HistorySource
{
    PopupHost()
    {
        setSize(300, 200);
        target = std::make_unique<juce::Component>();
        addAndMakeVisible(*target);
    }
    juce::CriticalSection& getLock() override { return lock; }
    ZOLTHistory* getHistory() override { return &history; }

    juce::CriticalSection lock;
    ZOLTHistory history;
    std::unique_ptr<juce::Component> target;
};

juce::ComponentAnimator& animator()
{
    return juce::Desktop::getInstance().getAnimator();
}

void finishFade(juce::Component& c)
{
    animator().cancelAnimation(&c, true);
    animator().dispatchPendingMessages();
}

struct PopupFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(TestDisplay::require());
        CompPopup::deleteInstance();
        window = std::make_unique<TestWindow>(host, juce::Point<int>(20, 40));
        ASSERT_TRUE(window->isShowing());
        // The target's left edge at screen x 100.
        const auto origin = host.getScreenPosition();
        host.target->setBounds(100 - origin.x, 60, 51, 20);
        ASSERT_EQ(host.target->getScreenX(), 100);
    }
    void TearDown() override
    {
        CompPopup::deleteInstance();
        TestWindow::pumpUntil([] { return false; }, 30);
    }

    // Shows a new content of that size under the target; answers it.
    Content& showContent(int w, int h)
    {
        auto* content = new Content(w, h);
        CompPopup::show(content, host.target.get());
        return *content;
    }
    CompPopup& popup() { return *CompPopup::getInstance(); }
    juce::Rectangle<int> under(int contentWidth, int contentHeight) const
    {
        const auto t = host.target->getScreenBounds();
        return { t.getX() + (t.getWidth() - contentWidth) / 2, t.getBottom(), contentWidth, contentHeight };
    }

    PopupHost host;
    std::unique_ptr<TestWindow> window;
};

bool interceptsClicks(juce::Component& c)
{
    bool self = false, children = false;
    c.getInterceptsMouseClicks(self, children);
    return self && children;
}
}

// Centred under the target with the quotient truncated towards zero, so a 200-pixel content under a 51-pixel
// target at screen x 100 sits at x 26; then it fades in to 0.7.
TEST_F(PopupFixture, PlacesItselfDirectlyUnderItsTarget)
{
    struct Case
    {
        int targetWidth, contentWidth, expectedX;
    };
    const Case cases[] = { { 51, 200, 26 }, { 51, 150, 51 }, { 51, 51, 100 }, { 50, 51, 100 }, { 100, 50, 125 } };
    for (const auto& c : cases)
    {
        CompPopup::dismiss();
        host.target->setSize(c.targetWidth, 20);
        showContent(c.contentWidth, 40);
        EXPECT_EQ(popup().getBounds(),
                  juce::Rectangle<int>(c.expectedX, host.target->getScreenY() + 20, c.contentWidth, 40))
            << c.targetWidth << " / " << c.contentWidth;
        EXPECT_TRUE(popup().isOnDesktop());
        EXPECT_TRUE(popup().isAlwaysOnTop());
        EXPECT_TRUE(popup().isVisible());
        EXPECT_TRUE(interceptsClicks(popup()));
        finishFade(popup());
        EXPECT_NEAR(popup().getAlpha(), 0.7f, 0.005f);
    }
}

// Showing it again for the same target while it fades in carries the fade on from where it is.
TEST_F(PopupFixture, ShowingAgainWhileFadingInDoesNotStartTheFadeAgain)
{
    auto& content = showContent(80, 30);
    popup().setAlpha(0.35f);
    CompPopup::show(nullptr, host.target.get());
    EXPECT_EQ(popup().getChildComponent(0), &content);
    EXPECT_NEAR(popup().getAlpha(), 0.35f, 0.005f);
    EXPECT_TRUE(animator().isAnimating(&popup()));
    finishFade(popup());
    EXPECT_NEAR(popup().getAlpha(), 0.7f, 0.005f);
    EXPECT_EQ(popup().getBounds(), under(80, 30));
}

// Moving from the target onto the content keeps it open; leaving starts the 1000 ms hide timer, whose end
// fades it out, and once the fade has ended it is hidden and lets clicks through.
TEST_F(PopupFixture, HidesASecondAfterTheMouseLeavesIt)
{
    auto& content = showContent(120, 30);
    finishFade(popup());
    const auto onTarget = host.target->getLocalBounds().getCentre();
    const auto onContent = content.getLocalBounds().getCentre();

    TestMouse::moveTo(*host.target, onTarget);
    TestMouse::moveTo(content, onContent);
    EXPECT_FALSE(popup().isTimerRunning());
    TestMouse::moveTo(*host.target, onTarget);
    ASSERT_TRUE(popup().isTimerRunning());
    EXPECT_EQ(popup().getTimerInterval(), 1000);
    TestMouse::moveTo(content, onContent);
    EXPECT_FALSE(popup().isTimerRunning());
    TestMouse::moveTo(*host.target, onTarget);
    ASSERT_TRUE(popup().isTimerRunning());

    popup().timerCallback();
    EXPECT_FALSE(popup().isTimerRunning());
    EXPECT_FALSE(interceptsClicks(popup()));
    EXPECT_TRUE(animator().isAnimating(&popup()));
    // The animator's report of the fade's start does not end it.
    animator().dispatchPendingMessages();
    EXPECT_TRUE(popup().isVisible());
    finishFade(popup());
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(popup().getAlpha(), 0.0f);

    // Shown again, it fades in again.
    CompPopup::show(nullptr, host.target.get());
    EXPECT_TRUE(popup().isVisible());
    finishFade(popup());
    EXPECT_NEAR(popup().getAlpha(), 0.7f, 0.005f);
}

// hide(0) fades at once, a delay starts the timer, cancelHide stops it; without a pop-up nothing happens.
TEST_F(PopupFixture, HideAndCancelHide)
{
    showContent(60, 20);
    finishFade(popup());
    CompPopup::hide(250);
    EXPECT_TRUE(popup().isTimerRunning());
    EXPECT_EQ(popup().getTimerInterval(), 250);
    CompPopup::cancelHide();
    EXPECT_FALSE(popup().isTimerRunning());
    EXPECT_TRUE(popup().isVisible());

    CompPopup::hide(0);
    EXPECT_FALSE(interceptsClicks(popup()));
    // Shown again during the fade-out, it fades in again.
    CompPopup::show(nullptr, host.target.get());
    EXPECT_TRUE(interceptsClicks(popup()));
    finishFade(popup());
    EXPECT_TRUE(popup().isVisible());
    EXPECT_NEAR(popup().getAlpha(), 0.7f, 0.005f);

    CompPopup::hide(0);
    finishFade(popup());
    EXPECT_FALSE(popup().isVisible());

    CompPopup::deleteInstance();
    CompPopup::hide(0);
    CompPopup::hide(100);
    CompPopup::cancelHide();
    CompPopup::dismiss();
    EXPECT_EQ(CompPopup::getInstanceWithoutCreating(), nullptr);
}

// The pop-up takes its content's size, and follows its target when that moves.
TEST_F(PopupFixture, FollowsItsContentAndItsTarget)
{
    auto& content = showContent(100, 30);
    finishFade(popup());
    content.setSize(260, 70);
    EXPECT_EQ(popup().getWidth(), 260);
    EXPECT_EQ(popup().getHeight(), 70);

    host.target->setTopLeftPosition(host.target->getX() + 10, host.target->getY() + 5);
    finishFade(popup());
    EXPECT_EQ(popup().getBounds(), under(260, 70));
    EXPECT_EQ(popup().getX(), 100 + 10 + (51 - 260) / 2);
}

// Controls in the content find the lock and history above the target; a target that goes closes the
// pop-up at once and lets the content go, and a later call without a target shows nothing.
TEST_F(PopupFixture, ATargetDeletedWhileItShowsClosesThePopup)
{
    auto& content = showContent(100, 30);
    finishFade(popup());
    EXPECT_EQ(&LockSource::findLockFor(&content), &host.lock);
    EXPECT_EQ(ZOLTHistory::findFor(&content), &host.history);
    auto deleted = content.deleted;

    host.target.reset();
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(popup().getNumChildComponents(), 0);
    EXPECT_EQ(&popup().getLock(), &LockSource::globalLock());
    EXPECT_EQ(popup().getHistory(), nullptr);
    EXPECT_TRUE(TestWindow::pumpUntil([&] { return *deleted; }));

    auto* orphan = new Content(50, 20);
    auto orphanDeleted = orphan->deleted;
    CompPopup::show(orphan, nullptr);
    CompPopup::show(nullptr, nullptr);
    EXPECT_FALSE(popup().isVisible());
    CompPopup::deleteInstance();
    EXPECT_TRUE(TestWindow::pumpUntil([&] { return *orphanDeleted; }));
}

// Content may delete the pop-up, or replace itself, from its own callback: it is deleted only after that
// callback has returned.
TEST_F(PopupFixture, ContentMayEndThePopupFromItsOwnCallback)
{
    {
        auto& content = showContent(100, 30);
        finishFade(popup());
        auto deleted = content.deleted;
        content.onMouseUp = [] { CompPopup::deleteInstance(); };
        TestMouse::click(content, content.getLocalBounds().getCentre());
        EXPECT_EQ(CompPopup::getInstanceWithoutCreating(), nullptr);
        EXPECT_FALSE(*deleted);
        EXPECT_EQ(content.lastWidth, 100);
        EXPECT_TRUE(TestWindow::pumpUntil([&] { return *deleted; }));
    }
    {
        auto& content = showContent(100, 30);
        finishFade(popup());
        auto deleted = content.deleted;
        auto* replacement = new Content(140, 30);
        content.onMouseUp = [replacement] { CompPopup::show(replacement, nullptr); };
        TestMouse::click(content, content.getLocalBounds().getCentre());
        EXPECT_FALSE(*deleted);
        EXPECT_EQ(popup().getChildComponent(0), replacement);
        finishFade(popup());
        EXPECT_EQ(popup().getBounds(), under(140, 30));
        EXPECT_TRUE(TestWindow::pumpUntil([&] { return *deleted; }));
    }
}
