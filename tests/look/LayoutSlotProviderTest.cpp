#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "LayoutSlotProvider.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(SlotFixture);

namespace
{
// An editor-like host: a provider whose "product" slot is a placeholder holding a button.
struct SlotHost : juce::Component, LayoutSlotProvider
{
    explicit SlotHost(LayoutStore& store) : LayoutSlotProvider(&store, *this)
    {
        setSize(400, 300);
        placeholder.setBounds(20, 30, 300, 200);
        addAndMakeVisible(placeholder);
        button.setBounds(10, 10, 80, 24);
        placeholder.addAndMakeVisible(button);
        registerSlot(&placeholder, "product");
    }
    juce::Component placeholder;
    juce::TextButton button { "under" };
};

juce::Component* sized(int w, int h)
{
    auto* c = new juce::Component();
    c->setSize(w, h);
    return c;
}

juce::ComponentAnimator& animator()
{
    return juce::Desktop::getInstance().getAnimator();
}

// Ends the backdrop's fade as the animator would, and delivers the animator's report.
void finishFade(juce::Component& c)
{
    animator().cancelAnimation(&c, true);
    animator().dispatchPendingMessages();
}

juce::Component* backdropOf(SlotHost& host)
{
    for (auto* child : host.getChildren())
        if (dynamic_cast<LayoutSlotProvider::ModalBackdrop*>(child) != nullptr)
            return child;
    return nullptr;
}

const int settingsOpener = 0, aboutOpener = 0;
const juce::BorderSize<int> noInset, inset10(10);

struct SlotFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(TestDisplay::require());
        host = std::make_unique<SlotHost>(store);
        window = std::make_unique<TestWindow>(*host);
        ASSERT_TRUE(window->isShowing());
        backdrop = backdropOf(*host);
        ASSERT_NE(backdrop, nullptr);
    }
    void TearDown() override
    {
        window.reset();
        host.reset();
    }

    LayoutStore store;
    std::unique_ptr<SlotHost> host;
    std::unique_ptr<TestWindow> window;
    juce::Component* backdrop = nullptr;
};
}

// Open, replace, close: who opened what, what is deleted, where the backdrop sits and when it goes.
TEST_F(SlotFixture, ToggleModalOpensReplacesAndCloses)
{
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_EQ(backdrop->getBounds(), host->getLocalBounds());

    juce::Component::SafePointer<juce::Component> first = sized(0, 0);
    host->toggleModal(first, &settingsOpener, "product", inset10);
    EXPECT_EQ(store.getModalComponent(), first.getComponent());
    EXPECT_EQ(host->getModalOpener(), &settingsOpener);
    EXPECT_EQ(first->getParentComponent(), backdrop);
    EXPECT_EQ(backdrop->getBounds(), host->placeholder.getBounds());
    EXPECT_EQ(first->getBounds(), juce::Rectangle<int>(10, 10, 280, 180));
    EXPECT_EQ(host->getIndexOfChildComponent(backdrop), host->getNumChildComponents() - 1);
    finishFade(*backdrop);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_NEAR(backdrop->getAlpha(), 0.9f, 0.005f);

    // Another opener replaces the shown component.
    juce::Component::SafePointer<juce::Component> second = sized(100, 50);
    host->toggleModal(second, &aboutOpener, "product", noInset);
    EXPECT_EQ(first.getComponent(), nullptr);
    EXPECT_EQ(store.getModalComponent(), second.getComponent());
    EXPECT_EQ(host->getModalOpener(), &aboutOpener);
    EXPECT_EQ(second->getBounds(), juce::Rectangle<int>(100, 75, 100, 50));
    finishFade(*backdrop);
    EXPECT_TRUE(backdrop->isVisible());

    // The same opener again closes; a content passed with it is not shown and is let go.
    juce::Component::SafePointer<juce::Component> unshown = sized(10, 10);
    host->toggleModal(unshown, &aboutOpener, "product", noInset);
    EXPECT_EQ(second.getComponent(), nullptr);
    EXPECT_EQ(unshown.getComponent(), nullptr);
    EXPECT_EQ(store.getModalComponent(), nullptr);
    EXPECT_EQ(host->getModalOpener(), nullptr);
    finishFade(*backdrop);
    EXPECT_FALSE(backdrop->isVisible());

    // Toggling twice from one opener opens, then closes.
    host->toggleModal(sized(10, 10), &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    EXPECT_TRUE(backdrop->isVisible());
    host->toggleModal(nullptr, &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_EQ(store.getModalComponent(), nullptr);
}

// Zero inset: a sized content is centred, an unsized one fills; any inset side insets it.
TEST_F(SlotFixture, TheBackdropLaysItsContentOut)
{
    struct Case
    {
        juce::BorderSize<int> inset;
        int w, h;
        juce::Rectangle<int> expected;
    };
    const Case cases[] = {
        { noInset, 0, 0, { 0, 0, 300, 200 } },
        { noInset, 100, 0, { 0, 0, 300, 200 } },
        { noInset, 100, 40, { 100, 80, 100, 40 } },
        { inset10, 100, 40, { 10, 10, 280, 180 } },
        { juce::BorderSize<int>(0, 5, 0, 0), 0, 0, { 5, 0, 295, 200 } },
    };
    const int openers[2] = {};
    int n = 0;
    for (const auto& c : cases)
    {
        juce::Component::SafePointer<juce::Component> content = sized(c.w, c.h);
        host->toggleModal(content, &openers[n++ % 2], "product", c.inset);
        ASSERT_NE(content.getComponent(), nullptr);
        EXPECT_EQ(content->getBounds(), c.expected) << c.w << " x " << c.h;
    }
}

// The backdrop takes every click in its area; once closed, clicks reach the slot again.
TEST_F(SlotFixture, TheBackdropTakesTheClicksOverTheSlot)
{
    int clicks = 0;
    host->button.onClick = [&] { ++clicks; };
    const auto onButton = host->button.getLocalBounds().getCentre();
    TestMouse::click(host->button, onButton);
    ASSERT_EQ(clicks, 1);

    host->toggleModal(sized(50, 20), &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    TestMouse::click(host->button, onButton);
    EXPECT_EQ(clicks, 1);

    host->toggleModal(nullptr, &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    TestMouse::click(host->button, onButton);
    EXPECT_EQ(clicks, 2);
}

// A modal component deleted from outside takes the backdrop with it and is not deleted again.
TEST_F(SlotFixture, DeletingTheModalComponentFromOutsideHidesTheBackdrop)
{
    auto* content = sized(50, 20);
    host->toggleModal(content, &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    ASSERT_TRUE(backdrop->isVisible());

    delete content;
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_EQ(store.getModalComponent(), nullptr);

    // Nothing is shown any more, so the same opener opens again.
    juce::Component::SafePointer<juce::Component> next = sized(50, 20);
    host->toggleModal(next, &settingsOpener, "product", noInset);
    EXPECT_EQ(store.getModalComponent(), next.getComponent());
    finishFade(*backdrop);
    EXPECT_TRUE(backdrop->isVisible());
}

// Opening right after a close, before the close's fade has ended, leaves the new content showing.
TEST_F(SlotFixture, OpeningWhileTheCloseFadesShowsTheNewContent)
{
    host->toggleModal(sized(50, 20), &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    host->toggleModal(nullptr, &settingsOpener, "product", noInset);
    juce::Component::SafePointer<juce::Component> reopened = sized(50, 20);
    host->toggleModal(reopened, &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_NEAR(backdrop->getAlpha(), 0.9f, 0.005f);
    EXPECT_TRUE(reopened->isShowing());
}

// A slot name that is not registered does nothing, and the content handed over is let go.
TEST_F(SlotFixture, AnUnknownSlotDoesNothing)
{
    juce::Component::SafePointer<juce::Component> content = sized(50, 20);
    host->toggleModal(content, &settingsOpener, "nowhere", noInset);
    EXPECT_EQ(content.getComponent(), nullptr);
    EXPECT_EQ(store.getModalComponent(), nullptr);
    EXPECT_EQ(host->getModalOpener(), nullptr);
    EXPECT_FALSE(backdrop->isVisible());
}

// The backdrop covers the host until a modal slot is named, then follows that slot's placeholder.
TEST_F(SlotFixture, TheBackdropFollowsTheHostAndTheModalSlot)
{
    host->setSize(500, 400);
    EXPECT_EQ(backdrop->getBounds(), juce::Rectangle<int>(0, 0, 500, 400));

    host->toggleModal(sized(0, 0), &settingsOpener, "product", inset10);
    host->placeholder.setBounds(40, 50, 200, 100);
    EXPECT_EQ(backdrop->getBounds(), juce::Rectangle<int>(40, 50, 200, 100));
    host->setSize(520, 420);
    EXPECT_EQ(backdrop->getBounds(), juce::Rectangle<int>(40, 50, 200, 100));
    ASSERT_NE(store.getModalComponent(), nullptr);
    EXPECT_EQ(store.getModalComponent()->getBounds(), juce::Rectangle<int>(10, 10, 180, 80));
}

// The store keeps the modal component across windows: a new window shows it again.
TEST_F(SlotFixture, ANewWindowShowsTheStoredModalComponentAgain)
{
    juce::Component::SafePointer<juce::Component> content = sized(60, 30);
    host->toggleModal(content, &settingsOpener, "product", noInset);
    finishFade(*backdrop);
    window.reset();
    host.reset();
    ASSERT_NE(content.getComponent(), nullptr);
    EXPECT_EQ(content->getParentComponent(), nullptr);

    host = std::make_unique<SlotHost>(store);
    window = std::make_unique<TestWindow>(*host);
    host->updateFromStore();
    auto* newBackdrop = backdropOf(*host);
    ASSERT_NE(newBackdrop, nullptr);
    EXPECT_EQ(content->getParentComponent(), newBackdrop);
    finishFade(*newBackdrop);
    EXPECT_TRUE(newBackdrop->isVisible());
    EXPECT_TRUE(content->isShowing());
    EXPECT_EQ(host->getModalOpener(), &settingsOpener);

    // The new window closes it from the same opener.
    host->toggleModal(nullptr, &settingsOpener, "product", noInset);
    EXPECT_EQ(content.getComponent(), nullptr);
}

// The lookup starts at the component itself and skips providers marked to be skipped, except the topmost.
TEST(LayoutSlotProvider, IsFoundFromTheComponentUpItsParents)
{
    LayoutStore store;
    SlotHost outer(store);
    SlotHost inner(store);
    outer.addAndMakeVisible(inner);
    juce::Component child;
    inner.addAndMakeVisible(child);
    juce::Component loose;

    EXPECT_EQ(LayoutSlotProvider::findFor(&child), &inner);
    EXPECT_EQ(LayoutSlotProvider::findFor(&inner), &inner);
    EXPECT_EQ(LayoutSlotProvider::findFor(&loose), nullptr);
    EXPECT_EQ(LayoutSlotProvider::findFor(nullptr), nullptr);
    inner.skipInLookup = true;
    EXPECT_EQ(LayoutSlotProvider::findFor(&child), &outer);
    outer.skipInLookup = true;
    EXPECT_EQ(LayoutSlotProvider::findFor(&child), &outer);
}

// A placeholder replaced under its name is let go, so it may outlive the window and still move.
TEST(LayoutSlotProvider, AReplacedPlaceholderMayOutliveTheWindow)
{
    LayoutStore store;
    juce::Component earlier;
    {
        SlotHost host(store);
        host.registerSlot(&earlier, "product");
        host.registerSlot(&host.placeholder, "product");
        host.toggleModal(sized(10, 10), &settingsOpener, "product", noInset);
        earlier.setBounds(1, 2, 30, 40);
        EXPECT_EQ(backdropOf(host)->getBounds(), host.placeholder.getBounds());
    }
    earlier.setBounds(5, 6, 30, 40);
    EXPECT_NE(store.getModalComponent(), nullptr);
}
