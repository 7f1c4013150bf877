/*
 * Checks the lookups that controls make among their parents, for a lock and for a help renderer,
 * and how tagged items are compared and cloned. Neither lookup asks the component it starts from,
 * even if that component could answer. A delayed help request is only remembered and starts a
 * timer; the tests call timerCallback() themselves, so they neither wait nor need a message loop.
 * The editor then records which of its show functions was called and with what.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "HelpRenderer.h"
#include "LockSource.h"
#include "SimpleTaggedItem.h"

namespace
{
struct Locking : juce::Component, LockSource
{
    juce::CriticalSection& getLock() override { return lock; }
    juce::CriticalSection lock;
};

// Help source that is not a component, so requests for it take the other overload of
// requestHelp().
struct Explained : HelpCompSource
{
    std::unique_ptr<juce::Component> createHelpComponent() override { return std::make_unique<juce::Component>(); }
};

// An editor that records what help it was asked to show.
struct Editor : juce::Component, HelpRenderer
{
    void showHelpComponent(HelpCompSource* s) override { shownSources.push_back(s); }
    void showHelpText(juce::Component* c) override { shownTexts.push_back(c); }
    void showHelpEditor() override { ++editorRequests; }
    // Kept apart from the texts, so a test can show that one kind of request arrived and the other
    // did not.
    std::vector<HelpCompSource*> shownSources;
    std::vector<juce::Component*> shownTexts;
    int editorRequests = 0;
};
} // namespace

TEST(LockSource, TheNearestSourceAboveDecidesElseTheGlobalLock)
{
    Locking outer, self;
    juce::Component control;
    outer.addChildComponent(control);
    // Compared by address: sharing a lock only works if both sides get the very same object.
    EXPECT_EQ(&LockSource::findLockFor(&control), &outer.lock);
    // A component that is itself a lock source is not asked.
    EXPECT_EQ(&LockSource::findLockFor(&self), &LockSource::globalLock());
    juce::Component lonely;
    EXPECT_EQ(&LockSource::findLockFor(&lonely), &LockSource::globalLock());
    EXPECT_EQ(&LockSource::findLockFor(nullptr), &LockSource::globalLock());
}

TEST(HelpRenderer, OnlyTheLastRequestWithinTheDelayIsShown)
{
    Editor editor;
    juce::Component first, second;
    editor.requestHelp(&first);
    EXPECT_TRUE(editor.isTimerRunning());
    EXPECT_EQ(editor.getTimerInterval(), 500);
    // Replaces the first request while its 500 ms are still running, so one tick shows "second"
    // alone.
    editor.requestHelp(&second);
    editor.timerCallback();
    EXPECT_EQ(editor.shownTexts, std::vector<juce::Component*> { &second });
    EXPECT_TRUE(editor.shownSources.empty());
    EXPECT_FALSE(editor.isTimerRunning());

    // Nothing is left pending after it was shown.
    editor.timerCallback();
    EXPECT_EQ(editor.shownTexts.size(), 1u);
}

TEST(HelpRenderer, ARequestOfOneKindReplacesTheOther)
{
    Editor editor;
    Explained source;
    juce::Component c;
    editor.requestHelp(&c);
    editor.requestHelp(&source);
    editor.timerCallback();
    EXPECT_TRUE(editor.shownTexts.empty());
    EXPECT_EQ(editor.shownSources, std::vector<HelpCompSource*> { &source });

    editor.requestHelp(&source);
    // A null request cancels what is pending, even if it is of the other kind, and stops the
    // timer. The cast is needed because a bare nullptr fits both overloads.
    editor.requestHelp(static_cast<juce::Component*>(nullptr));
    EXPECT_FALSE(editor.isTimerRunning());
    editor.timerCallback();
    EXPECT_EQ(editor.shownSources.size(), 1u);
}

TEST(HelpRenderer, ATargetDeletedBeforeTheDelayShowsNothing)
{
    Editor editor;
    auto c = std::make_unique<juce::Component>();
    editor.requestHelp(c.get());
    // The target dies while its request is pending. The tick has to notice that and not pass on a
    // dangling pointer; the source below is checked the same way.
    c.reset();
    editor.timerCallback();
    EXPECT_TRUE(editor.shownTexts.empty());

    auto source = std::make_unique<Explained>();
    editor.requestHelp(source.get());
    source.reset();
    editor.timerCallback();
    EXPECT_TRUE(editor.shownSources.empty());
}

TEST(HelpRenderer, ControlsReachTheRendererAboveThem)
{
    Editor editor;
    juce::Component panel, control;
    editor.addChildComponent(panel);
    panel.addChildComponent(control);
    Explained source;

    // The renderer is two levels up. With false the help is shown at once (count 1); with true the
    // count stays at 1 until the tick makes it 2.
    HelpRenderer::requestHelpFor(&source, &control, false);
    EXPECT_EQ(editor.shownSources.size(), 1u);
    HelpRenderer::requestHelpFor(&source, &control, true);
    EXPECT_EQ(editor.shownSources.size(), 1u);
    EXPECT_TRUE(editor.isTimerRunning());
    editor.timerCallback();
    EXPECT_EQ(editor.shownSources.size(), 2u);

    HelpRenderer::showHelpEditorFor(&control);
    EXPECT_EQ(editor.editorRequests, 1);
    HelpRenderer::showHelpEditorFor(&editor); // the component itself is not asked
    // The editor has no parent, so no renderer is found and both counts stay as they were.
    HelpRenderer::requestHelpFor(&source, &editor, false);
    EXPECT_EQ(editor.editorRequests, 1);
    EXPECT_EQ(editor.shownSources.size(), 2u);
}

TEST(TaggedItem, MatchesByValueAndType)
{
    const juce::File file("/tmp/preset.xml");
    // All three share the name "a". The second differs from the first only in its type and the
    // third only in its file, so each check tests one criterion.
    SimpleTaggedItem a(file, "preset", "a"), sameValueOtherType(file, "skin", "a"),
        otherValue(juce::File("/tmp/other.xml"), "preset", "a");
    EXPECT_FALSE(a.matches(sameValueOtherType));
    EXPECT_TRUE(a.doesNotMatch(sameValueOtherType));
    EXPECT_FALSE(a.matches(otherValue));

    auto copy = a.clone();
    EXPECT_TRUE(a.matches(*copy));
    EXPECT_EQ(copy->getName(), "a");
    // No icon was passed to the constructor, so "star" comes from the class and not from the
    // arguments.
    EXPECT_EQ(copy->getIconName(), "star");
    EXPECT_EQ(copy->getTagType(), "preset");
    EXPECT_EQ(copy->getTagValue(), file);
}
