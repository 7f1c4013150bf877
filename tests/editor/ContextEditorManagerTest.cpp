/*
 * Tests how sources of context editors are selected through a manager and its scenes, and how
 * changes are passed on. A source that joins a manager goes on top of the current scene's stack,
 * whose last entry is the top, and a ChangeCounter counts the messages that follow. The Selection
 * fixture covers the stack's rules with everything alive; the separate tests end managers, scenes,
 * sources and views in different orders, or let a view's arrival do the joining. The last test
 * covers ChangeTransporter on its own.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ChangeTransporter.h"
#include "ContextEditorManager.h"
#include "ContextEditorManagerScene.h"
#include "ContextEditorSource.h"
#include "support/ChangeCounter.h"

namespace
{
// Offers no editor, because these tests look only at which source is in which place.
class Source : public ContextEditorSource
{
public:
    std::unique_ptr<juce::Component> createContextEditor() override { return nullptr; }
    juce::String getContextEditorName() override { return "source"; }
};

// The editor's side: it hands out the manager to the views below it.
class ManagerHolder : public juce::Component, public ContextEditorManager::Source
{
public:
    explicit ManagerHolder(ContextEditorManager* m) : manager(m) {}
    ContextEditorManager* getContextEditorManager() override { return manager; }
    // Not owned: the manager has to outlive the holder's use of it.
    ContextEditorManager* manager;
};

struct Selection : public ::testing::Test
{
    // The order of the members matters: the scene and the counter take the manager when they are
    // built, and members are destroyed in reverse, so the manager goes last.
    ContextEditorManager manager;
    ContextEditorManagerScene scene { &manager };
    Source a, b, c;
    ChangeCounter changes { manager };

    Selection()
    {
        manager.setCurrentScene(&scene);
        // Setting the scene is a change in itself; the reset lets each test count from zero.
        changes.reset();
    }
    juce::Array<ContextEditorSource*> stack(std::initializer_list<ContextEditorSource*> s) { return juce::Array<ContextEditorSource*>(s); }
};
} // namespace

TEST_F(Selection, JoiningBringsToTopOnceEachAndEveryStepTellsTheManager)
{
    a.joinManager(&manager);
    b.joinManager(&manager);
    EXPECT_EQ(scene.getStack(), stack({ &a, &b }));
    EXPECT_TRUE(scene.isTop(&b));
    // Only a lower bound, since juce::ChangeBroadcaster merges messages that are still pending and
    // two joins need not count as two.
    EXPECT_GE(changes.deliver(), 1);

    changes.reset();
    scene.bringToTop(&b); // already the top: unchanged, still a change message
    EXPECT_EQ(scene.getStack(), stack({ &a, &b }));
    EXPECT_EQ(changes.deliver(), 1);

    // A source already in the stack is moved, not added again: { a, b } becomes { b, a }.
    scene.bringToTop(&a);
    EXPECT_EQ(scene.getStack(), stack({ &b, &a }));
    scene.remove(&a);
    EXPECT_EQ(scene.getStack(), stack({ &b }));
    EXPECT_FALSE(scene.isTop(&a));
}

TEST_F(Selection, AWithdrawnTopComesBackOnTopEvenAfterOthersWereSelected)
{
    a.joinManager(&manager);
    // True says that the source was on top, and that is what lets restoreToScene put it back
    // there, above b and c.
    EXPECT_TRUE(a.withdrawFromScene());
    b.joinManager(&manager);
    c.joinManager(&manager);
    a.restoreToScene();
    EXPECT_TRUE(scene.isTop(&a));
    EXPECT_EQ(scene.getStack(), stack({ &b, &c, &a }));

    // Withdrawn while not on top: it comes back nowhere.
    EXPECT_FALSE(b.withdrawFromScene());
    b.restoreToScene();
    EXPECT_EQ(scene.getStack(), stack({ &c, &a }));
}

TEST_F(Selection, WithoutASceneTheSourceLeavesEveryScene)
{
    ContextEditorManagerScene other(&manager);
    // The second scene registers with the manager when it is built, without becoming the current
    // one.
    EXPECT_EQ(manager.getNumScenes(), 2);
    other.bringToTop(&a);
    scene.bringToTop(&a);
    scene.bringToTop(&b);
    // True because a was on top in at least one scene, although in `scene` it lay below b. It is
    // taken out of both.
    EXPECT_TRUE(manager.removeFromAllScenes(&a)); // the top of `other`
    EXPECT_TRUE(other.getStack().isEmpty());
    EXPECT_EQ(scene.getStack(), stack({ &b }));
    // c is in no scene, so it was on top of none.
    EXPECT_FALSE(manager.removeFromAllScenes(&c));
}

TEST_F(Selection, CurrentSceneChangesOnlyWhenDifferent)
{
    manager.setCurrentScene(&scene);
    EXPECT_EQ(changes.deliver(), 0);
    // Null is a valid current scene, and going to it counts as a change.
    manager.setCurrentScene(nullptr);
    EXPECT_EQ(changes.deliver(), 1);
    EXPECT_EQ(manager.getCurrentScene(), nullptr);
}

TEST(ContextEditorSource, DeadManagerOrSceneLeavesItInert)
{
    Source s;
    {
        auto manager = std::make_unique<ContextEditorManager>();
        auto scene = std::make_unique<ContextEditorManagerScene>(manager.get());
        manager->setCurrentScene(scene.get());
        s.joinManager(manager.get());
        ASSERT_EQ(s.getScene(), scene.get());
        // The manager goes before its scene, and the scene must cope with that: its stack keeps
        // the one source it had.
        manager.reset();
        scene->bringToTop(&s); // no manager: nothing
        EXPECT_EQ(scene->getStack().size(), 1);
    }
    EXPECT_EQ(s.getScene(), nullptr);
    EXPECT_FALSE(s.withdrawFromScene());
    // There is nothing to compare here; the call only has to return with both manager and scene
    // gone.
    s.restoreToScene();
}

TEST(ContextEditorSource, AViewArrivingJoinsTheCurrentSceneButTopsItOnlyIfItWasTop)
{
    ContextEditorManager manager;
    ContextEditorManagerScene scene(&manager);
    manager.setCurrentScene(&scene);
    ManagerHolder editor(&manager);
    Source first, second;
    // Declared after the sources, the views are destroyed before them, while the sources still
    // listen.
    juce::Component firstView, secondView;
    first.listenTo(firstView);
    second.listenTo(secondView);

    // Being added below the holder is what leads the source to the manager. It was never withdrawn
    // from the top, so it joins the scene without entering the stack.
    editor.addChildComponent(firstView);
    EXPECT_EQ(first.getManager(), &manager);
    EXPECT_EQ(first.getScene(), &scene);
    EXPECT_TRUE(scene.getStack().isEmpty());

    second.joinManager(&manager);
    // Withdrawn from the top, the second source is due to return there, and the arrival of its
    // view brings that about.
    EXPECT_TRUE(second.withdrawFromScene());
    editor.addChildComponent(secondView);
    EXPECT_TRUE(scene.isTop(&second));
}

TEST(ContextEditorSource, ASourceThatGoesStopsListeningToItsViewsAndLeavesItsScene)
{
    ContextEditorManager manager;
    ContextEditorManagerScene scene(&manager);
    manager.setCurrentScene(&scene);
    ManagerHolder editor(&manager);
    juce::Component view;
    {
        // The source ends with this block while its view lives on, so it has to leave both the
        // view's listeners and the stack by itself.
        Source s;
        s.listenTo(view);
        editor.addChildComponent(view);
        s.joinManager(&manager);
        EXPECT_EQ(scene.getStack().size(), 1);
    }
    EXPECT_TRUE(scene.getStack().isEmpty());
    // The view's listeners no longer hold the source: moving and deleting the view calls nothing.
    editor.removeChildComponent(&view);
    view.setBounds(1, 2, 3, 4);
}

TEST(ChangeTransporter, RelaysToDirectListenersAtOnceLastFirstAndSendsItsOwnMessage)
{
    struct Recorder : public juce::ChangeListener
    {
        Recorder(juce::StringArray& l, juce::String n) : log(l), name(n) {}
        void changeListenerCallback(juce::ChangeBroadcaster* source) override
        {
            log.add(name);
            lastSource = source;
        }
        juce::StringArray& log;
        juce::String name;
        juce::ChangeBroadcaster* lastSource = nullptr;
    };
    juce::StringArray log;
    Recorder one(log, "one"), two(log, "two");
    ChangeTransporter transporter;
    ChangeCounter own(transporter);
    transporter.addDirectListener(&one);
    transporter.addDirectListener(&two);
    juce::ChangeBroadcaster origin;
    transporter.changeListenerCallback(&origin);
    // The log is read before any message is delivered, which shows that the direct listeners were
    // called within the call itself.
    EXPECT_EQ(log, juce::StringArray({ "two", "one" }));
    // The listeners are given the transporter as the source, not the broadcaster the change came
    // from.
    EXPECT_EQ(one.lastSource, &transporter);
    EXPECT_EQ(own.deliver(), 1);
    transporter.removeDirectListener(&two);
    transporter.changeListenerCallback(&origin);
    // Two entries from the first relay and one from the second, as only "one" is still registered.
    EXPECT_EQ(log.size(), 3);
}
