#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DragAndDropTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestWindow.h"

#include <optional>

// Drags on the desktop, through mouse input into the window's peer: a row starts an internal drag, the
// targets show whether they take it, the zone under the mouse lights up, and the release drops on the
// target under the mouse. Files from the desktop come through the peer's drop handling.

HALVORK_SUITE_NEEDS_DISPLAY(DragAndDrop);

namespace
{
// Two targets that take presets (one with zones, one without) and one that does not, beside a source row.
struct Scene
{
    Scene() : zoned("A", "preset", true), whole("B", "preset", false), refusing("C", "other", true)
    {
        window.addAndMakeVisible(source);
        source.setBounds(10, 10, 120, 30);
        window.addAndMakeVisible(zoned);
        zoned.setBounds(160, 10, 240, 80);
        window.addAndMakeVisible(whole);
        whole.setBounds(160, 110, 240, 80);
        window.addAndMakeVisible(refusing);
        refusing.setBounds(160, 210, 240, 80);
    }
    // The drag component does not own what it carries: it must not keep the row's item beyond the row.
    ~Scene() { GrovlinTreeItemDragAndDropComponent::getInstance()->clear(); }

    juce::Point<int> in(juce::Component& c, juce::Point<int> p) { return window.getLocalPoint(&c, p); }
    bool waitForDragEnd()
    {
        return TestWindow::pumpUntil([this] { return ! window.isDragAndDropActive(); }, 3000);
    }
    // Presses on the source and moves far enough for its drag to start.
    void startDrag()
    {
        TestMouse::press(window, in(source, { 20, 15 }));
        TestMouse::dragTo(window, in(source, { 40, 15 }));
    }

    DropWindow window;
    SourceRow source;
    RecordingTarget zoned, whole, refusing;
};

juce::File picturesFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile)
        .getParentDirectory()
        .getChildFile("pictures")
        .getChildFile("look");
}

// Each test starts with the scene shown in a window of its own on the process's display.
class DragAndDrop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestDisplay::require());
        ASSERT_NO_FATAL_FAILURE(show());
    }
    void TearDown() override
    {
        testWindow.reset();
        current.reset();
    }
    // A fresh scene in a fresh window.
    void show()
    {
        testWindow.reset();
        current = std::make_unique<Scene>();
        testWindow = std::make_unique<TestWindow>(current->window);
        ASSERT_TRUE(testWindow->isShowing());
    }

    std::unique_ptr<Scene> current;
    std::unique_ptr<TestWindow> testWindow;
};

const char* hoveredName(RecordingTarget& t)
{
    return t.getHoveredZone() == nullptr ? "none" : t.getHoveredZone()->name.isEmpty() ? "whole" : "zone";
}
} // namespace

TEST_F(DragAndDrop, AMouseDragShowsTheTargetsFollowsTheZonesAndDropsWhereItIsReleased)
{
    auto& scene = *current;

    scene.startDrag();
    ASSERT_TRUE(scene.source.started);
    ASSERT_TRUE(scene.window.isDragAndDropActive());
    // Before the mouse reaches any target, every target shows whether it takes the drag.
    for (auto* t : { &scene.zoned, &scene.whole, &scene.refusing })
    {
        EXPECT_TRUE(t->isDragInProgress()) << t->getName();
        EXPECT_EQ(t->getHoveredZone(), nullptr) << t->getName();
    }
    EXPECT_TRUE(scene.zoned.isDragOfInterest());
    EXPECT_TRUE(scene.whole.isDragOfInterest());
    EXPECT_FALSE(scene.refusing.isDragOfInterest());
    // One drag at a time.
    EXPECT_FALSE(GrovlinTreeItemDragAndDropComponent::getInstance()->startDraggingFrom(&scene.source));

    // The mouse path: where it goes and which zone of the first two targets is then highlighted.
    struct Step
    {
        RecordingTarget* over;
        juce::Point<int> at;
        const char* zoned;
        const char* whole;
    };
    const Step steps[] = {
        { &scene.zoned, { 50, 20 }, "drop before", "none" },
        { &scene.zoned, { 60, 60 }, "drop after", "none" },
        { &scene.whole, { 30, 30 }, "none", "whole" },
        { &scene.refusing, { 30, 30 }, "none", "none" }, // a refusing target is never entered
        { &scene.zoned, { 120, 70 }, "drop after", "none" },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.over->getName() + " " + step.at.toString());
        TestMouse::dragTo(scene.window, scene.in(*step.over, step.at));
        const auto* zone = scene.zoned.getHoveredZone();
        EXPECT_STREQ(zone == nullptr ? "none" : zone->name.toRawUTF8(), step.zoned);
        EXPECT_STREQ(hoveredName(scene.whole), step.whole);
    }

    TestMouse::release(scene.window, scene.in(scene.zoned, { 120, 70 }));
    ASSERT_EQ(scene.zoned.drops.size(), 1u);
    const auto& drop = scene.zoned.drops.front();
    EXPECT_EQ(drop.position, juce::Point<int>(120, 70));
    EXPECT_EQ(drop.taggedValues, juce::StringArray("/presets/warm.xml"));
    EXPECT_EQ(drop.history, &scene.window.history);
    EXPECT_EQ(scene.source.item.dropsFinished, 1);
    EXPECT_TRUE(scene.whole.drops.empty());
    EXPECT_TRUE(scene.refusing.drops.empty());

    ASSERT_TRUE(scene.waitForDragEnd());
    for (auto* t : { &scene.zoned, &scene.whole, &scene.refusing })
    {
        EXPECT_FALSE(t->isDragInProgress()) << t->getName();
        EXPECT_FALSE(t->isDragOfInterest()) << t->getName();
    }

    // The drop is one undo step.
    EXPECT_EQ(scene.zoned.applied, 1);
    EXPECT_EQ(scene.window.history.getUndoDescription(), "drop on A");
    EXPECT_TRUE(scene.window.history.undo());
    EXPECT_EQ(scene.zoned.applied, 0);
}

TEST_F(DragAndDrop, AReleaseOutsideEveryTakingTargetDropsNothing)
{
    struct Case
    {
        const char* where;
        std::function<juce::Point<int>(Scene&)> point;
    };
    const Case cases[] = {
        { "on the refusing target", [](Scene& s) { return s.in(s.refusing, { 40, 40 }); } },
        { "on the window's background", [](Scene&) { return juce::Point<int>(60, 200); } },
        { "back on the source", [](Scene& s) { return s.in(s.source, { 60, 15 }); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        ASSERT_NO_FATAL_FAILURE(show());
        auto& scene = *current;
        scene.startDrag();
        ASSERT_TRUE(scene.source.started);
        TestMouse::dragTo(scene.window, scene.in(scene.zoned, { 30, 30 }));
        TestMouse::dragTo(scene.window, c.point(scene));
        TestMouse::release(scene.window, c.point(scene));
        ASSERT_TRUE(scene.waitForDragEnd());
        for (auto* t : { &scene.zoned, &scene.whole, &scene.refusing })
        {
            EXPECT_TRUE(t->drops.empty()) << t->getName();
            EXPECT_FALSE(t->isDragInProgress()) << t->getName();
        }
        EXPECT_EQ(scene.source.item.dropsFinished, 0);
        EXPECT_FALSE(scene.window.history.canUndo());
    }
}

TEST_F(DragAndDrop, FilesFromTheDesktopReachTheTargetUnderThemAndTheWindowRefusesThem)
{
    auto& scene = *current;
    auto* peer = testWindow->getPeer();
    ASSERT_NE(peer, nullptr);
    const auto inPeer = [&](juce::Point<int> p) { return peer->getComponent().getLocalPoint(&scene.window, p); };
    const juce::StringArray files { "/home/user/one.xml", "/home/user/two.wav" };

    juce::ComponentPeer::DragInfo onBackground { files, {}, inPeer({ 60, 200 }) };
    EXPECT_FALSE(peer->handleDragMove(onBackground));
    EXPECT_FALSE(peer->handleDragDrop(onBackground));

    juce::ComponentPeer::DragInfo onTarget { files, {}, inPeer(scene.in(scene.refusing, { 15, 25 })) };
    EXPECT_TRUE(peer->handleDragMove(onTarget));
    EXPECT_TRUE(peer->handleDragDrop(onTarget));
    // The drop is delivered asynchronously.
    ASSERT_TRUE(TestWindow::pumpUntil([&] { return ! scene.refusing.drops.empty(); }, 3000));
    ASSERT_EQ(scene.refusing.drops.size(), 1u);
    const auto& drop = scene.refusing.drops.front();
    EXPECT_EQ(drop.position, juce::Point<int>(15, 25));
    EXPECT_EQ(drop.files, juce::StringArray("/home/user/two.wav", "/home/user/one.xml"));
    EXPECT_TRUE(drop.taggedValues.isEmpty());
    EXPECT_TRUE(scene.zoned.drops.empty());
    EXPECT_TRUE(scene.whole.drops.empty());
}

TEST_F(DragAndDrop, PictureOfTwoTargetsMidDrag)
{
    auto& scene = *current;
    scene.startDrag();
    ASSERT_TRUE(scene.source.started);
    TestMouse::dragTo(scene.window, scene.in(scene.zoned, { 200, 60 }));
    ASSERT_NE(scene.zoned.getHoveredZone(), nullptr);

    const auto image = scene.window.createComponentSnapshot(scene.window.getLocalBounds(), true, 1.0f);
    ASSERT_TRUE(picturesFolder().createDirectory());
    const auto file = picturesFolder().getChildFile("drag-and-drop.png");
    file.deleteFile();
    {
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, out));
    }
    EXPECT_GT(file.getSize(), 1000);

    TestMouse::release(scene.window, scene.in(scene.zoned, { 200, 60 }));
    EXPECT_TRUE(scene.waitForDragEnd());
}
