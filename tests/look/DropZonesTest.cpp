/*
 * Drives drags by calling the container's and the targets' callbacks by hand, so that no mouse or
 * running drag session is needed. All the tests share one drag component instance: a Payload fills
 * it, details() names it as the source of the drag, and the targets look into it to judge interest
 * and to record a drop. So a payload has to be in place before the window is told that a drag
 * started, and has to be cleared before its item dies. Painting is judged by pixels read from
 * component snapshots.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DragAndDropTestTools.h"
#include "DragDescriptions.h"
#include "TaggedItemHandler.h"

#include <optional>

// Drop targets without the desktop: registration, interest, zones, painting, drops and drags out, driven
// through the container's and the targets' callbacks as the framework calls them.

namespace
{
using SourceDetails = juce::DragAndDropTarget::SourceDetails;

// The position counts from the target's own top left corner. Callbacks whose result does not
// depend on the mouse leave it at the origin.
SourceDetails details(const juce::String& description, juce::Point<int> position = {})
{
    // The source is the shared instance whatever the description says, so a description can be
    // paired with a payload that does not belong to it, or with none.
    return SourceDetails(juce::var(description), GrovlinTreeItemDragAndDropComponent::getInstance(), position);
}

// A drag component holding one tagged item of the type.
struct Payload
{
    // The type also names the file: "preset" gives /presets/preset.xml, the tagged value that the
    // drop test expects.
    explicit Payload(const juce::String& type) : item(juce::File("/presets/" + type + ".xml"), type)
    {
        // Clearing first removes what an earlier test may have left behind. The instance keeps the
        // item's address, so this object must outlive the drag.
        GrovlinTreeItemDragAndDropComponent::getClearedInstance()->addItem(&item);
    }
    // A destructor's body runs before the members are destroyed, so the instance lets go of the
    // item while it still exists.
    ~Payload() { GrovlinTreeItemDragAndDropComponent::getInstance()->clear(); }
    CountingTaggedItem item;
};

// A target that takes what it can handle as a tagged-item handler, through the zone target's own rule.
class HandlerTarget : public juce::Component, public GrovlinDragAndDropTarget, public TaggedItemHandler
{
public:
    // Component is the first base, so it is already constructed when the target base receives the
    // reference to it.
    HandlerTarget() : GrovlinDragAndDropTarget(static_cast<juce::Component&>(*this)) {}
    // Refuses the "other" payload of the interest test, as the recording target does there by its
    // accepted type.
    bool canHandle(TaggedItemBase* item) override { return item->getTagType() == "preset"; }
    // Empty because this target is only asked about its interest; nothing is dropped on it here.
    void handleItem(TaggedItemBase*) override {}
};

// Puts a target into a window and sizes it.
struct Placed
{
    // The name comes back in the undo description "drop on A", and the last argument adds the two
    // zones.
    Placed() : target("A", "preset", true)
    {
        // Joining the window registers the target. The size then sets the zones through resized():
        // of 80 rows, 0 to 39 are "drop before" and 40 to 79 "drop after".
        window.addAndMakeVisible(target);
        target.setBounds(10, 10, 200, 80);
    }
    // Declared before the target so that it is destroyed after it: a target leaves its container
    // when it dies, and the container must still be there.
    DropWindow window;
    RecordingTarget target;
};

// At scale 1 a point in the component is the same point in the image. The snapshot includes what
// is painted over the children, which is where the zones are drawn.
juce::Colour pixel(juce::Component& c, juce::Point<int> p)
{
    return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f).getPixelAt(p.x, p.y);
}

// Allows 3 steps of 255 per channel for the rounding of translucent blends. Alpha is not compared.
void expectColour(juce::Colour actual, juce::Colour expected, const std::string& where)
{
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.getRed(), expected.getRed(), 3);
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), 3);
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), 3);
}
} // namespace

TEST(DropZones, TargetsJoinTheOutermostContainerWhenPlacedAndLeaveWhenDestroyed)
{
    DropWindow outer, inner;
    // Both windows are containers, so the target has a nearer and a farther one to choose from.
    outer.addAndMakeVisible(inner);
    auto target = std::make_unique<RecordingTarget>("A", "preset", false);
    // Without a parent there is no container to be found, so construction alone registers nothing.
    EXPECT_EQ(target->getContainer(), nullptr);

    inner.addAndMakeVisible(*target);
    EXPECT_EQ(target->getContainer(), &outer);
    EXPECT_EQ(AudioDragAndDropContainer::findOutermostContainerFor(target.get()), &outer);
    EXPECT_EQ(AudioDragAndDropContainer::findOutermostContainerFor(&inner), &outer);
    EXPECT_TRUE(outer.getTargets().contains(target.get()));
    // The nearer container stays empty, as a drag is run by the outermost one.
    EXPECT_TRUE(inner.getTargets().isEmpty());

    // Moving to another window keeps the registration; an explicit change moves it, once.
    DropWindow other;
    other.addAndMakeVisible(*target);
    EXPECT_EQ(target->getContainer(), &outer);
    target->setContainer(&other);
    target->setContainer(&other);
    EXPECT_FALSE(outer.getTargets().contains(target.get()));
    EXPECT_EQ(other.getTargets().size(), 1);

    // The target goes first here, while the window it is registered with is alive to be checked.
    target.reset();
    EXPECT_TRUE(other.getTargets().isEmpty());
}

// The description decides first. An item drag also needs a payload the target takes, tree items
// and plugin chain elements pass with none, and an unknown description is refused even with a
// fitting payload.
TEST(DropZones, InterestFollowsTheDescriptionAndThePayload)
{
    struct Case
    {
        const char* description;
        const char* payloadType; // null: no payload
        bool recording, handler;
    };
    const Case cases[] = {
        { DragDescriptions::itemDragComponent, "preset", true, true },
        { DragDescriptions::itemDragComponent, "other", false, false },
        { DragDescriptions::itemDragComponent, nullptr, false, false },
        { DragDescriptions::treeItems, nullptr, true, true },
        { DragDescriptions::pluginChainElement, nullptr, true, true },
        { DragDescriptions::browserFiles, nullptr, false, false },
        { DragDescriptions::droppedObject, nullptr, false, false },
        { "something else", "preset", false, false },
    };
    // Neither target is in a window: interest needs no container.
    RecordingTarget recording("A", "preset", true);
    HandlerTarget handler;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.description) + " with " + (c.payloadType != nullptr ? c.payloadType : "nothing"));
        // Created anew for each case, so its destructor empties the instance between them. The
        // third case relies on this: it must not find the "other" item of the second.
        std::optional<Payload> payload;
        if (c.payloadType != nullptr)
            payload.emplace(c.payloadType);
        EXPECT_EQ(recording.isInterestedInDragSource(details(c.description)), c.recording);
        EXPECT_EQ(handler.isInterestedInDragSource(details(c.description)), c.handler);
    }
}

TEST(DropZones, StartingADragTintsTheTargetsThatTakeItAndGreysTheOthersUntilItEnds)
{
    Placed placed;
    // In the same window, but taking another type, so one start of a drag must leave the two
    // targets in different states.
    RecordingTarget refusing("C", "other", false);
    placed.window.addAndMakeVisible(refusing);
    Payload payload("preset");

    placed.window.dragOperationStarted(details(DragDescriptions::itemDragComponent));
    EXPECT_TRUE(placed.target.isDragInProgress());
    EXPECT_TRUE(placed.target.isDragOfInterest());
    // Starting a drag highlights no zone; that takes a move over the target.
    EXPECT_EQ(placed.target.getHoveredZone(), nullptr);
    EXPECT_TRUE(refusing.isDragInProgress());
    EXPECT_FALSE(refusing.isDragOfInterest());

    // The end has to reach the refusing target as well, or it would stay greyed.
    placed.window.dragOperationEnded(details(DragDescriptions::itemDragComponent));
    for (auto* t : { &placed.target, &refusing })
    {
        EXPECT_FALSE(t->isDragInProgress());
        EXPECT_FALSE(t->isDragOfInterest());
    }
}

TEST(DropZones, TheZoneUnderTheMouseIsHighlightedAndKeptOutsideAllZones)
{
    Placed placed;
    RecordingTarget whole("B", "preset", false);
    whole.setSize(100, 50);
    // Each step: where the mouse moves (null: it leaves the target), and the zone then highlighted.
    struct Step
    {
        std::optional<juce::Point<int>> position;
        const char* zone; // null: none
    };
    // The steps build on each other. Rows 39 and 40 are the two sides of the border between the
    // zones. Then (250, 10) lies right of the 200 wide target and (5, -3) above it, and both keep
    // "drop after", although (5, -3) is nearer to the upper zone. Only a point inside a zone, (5,
    // 5), changes it, and only leaving the target clears it.
    const Step steps[] = {
        { juce::Point<int>(10, 10), "drop before" }, { juce::Point<int>(199, 39), "drop before" },
        { juce::Point<int>(0, 40), "drop after" },   { juce::Point<int>(199, 79), "drop after" },
        { juce::Point<int>(250, 10), "drop after" }, { juce::Point<int>(5, -3), "drop after" },
        { juce::Point<int>(5, 5), "drop before" },   { std::nullopt, nullptr },
        { juce::Point<int>(100, 60), "drop after" },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.position ? step.position->toString().toStdString() : "exit");
        if (step.position)
            placed.target.itemDragMove(details(DragDescriptions::itemDragComponent, *step.position));
        else
            placed.target.itemDragExit(details(DragDescriptions::itemDragComponent));
        auto* zone = placed.target.getHoveredZone();
        if (step.zone == nullptr)
            EXPECT_EQ(zone, nullptr);
        else
        {
            // Stops the test before a null zone is read.
            ASSERT_NE(zone, nullptr);
            EXPECT_EQ(zone->name, step.zone);
        }
    }

    // Without zones the whole target is one zone.
    whole.itemDragMove(details(DragDescriptions::itemDragComponent, { 99, 49 }));
    // (99, 49) is the last pixel of the 100 by 50 target, while x = 100 is already outside and
    // finds no zone.
    ASSERT_NE(whole.getHoveredZone(), nullptr);
    EXPECT_EQ(whole.getHoveredZone()->area, whole.getLocalBounds());
    EXPECT_EQ(whole.findZoneAt({ 100, 10 }), nullptr);
}

TEST(DropZones, PaintingShowsAcceptanceAndTheHoveredZone)
{
    const auto& look = *PimseyLook::getInstance();
    // One sample in each half, well away from the border at row 40.
    const juce::Point<int> inBefore(12, 8), inAfter(12, 72);
    // The painting states: which payload the drag carries (null: no drag), where the mouse is, and the
    // alpha of the accent over each zone (negative: greyed out).
    struct Case
    {
        const char* payloadType;
        std::optional<juce::Point<int>> mouse;
        float before, after;
    };
    // A target that takes the drag shows both zones at a third, and the one under the mouse at two
    // thirds. The last case hovers a refusing target, which stays grey in both halves.
    const Case cases[] = {
        { nullptr, std::nullopt, 0.0f, 0.0f },
        { "preset", std::nullopt, 0.333f, 0.333f },
        { "preset", juce::Point<int>(100, 20), 0.666f, 0.333f },
        { "preset", juce::Point<int>(100, 60), 0.333f, 0.666f },
        { "other", juce::Point<int>(100, 60), -1.0f, -1.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.payloadType != nullptr ? c.payloadType : "no drag")
                     + (c.mouse ? " at " + c.mouse->toString().toStdString() : ""));
        Placed placed;
        // Read before the drag starts, so that the expected colours are blended over what the
        // target itself paints at these points.
        const auto plainBefore = pixel(placed.target, inBefore);
        const auto plainAfter = pixel(placed.target, inAfter);
        std::optional<Payload> payload;
        if (c.payloadType != nullptr)
        {
            payload.emplace(c.payloadType);
            placed.window.dragOperationStarted(details(DragDescriptions::itemDragComponent));
        }
        if (c.mouse)
            placed.target.itemDragMove(details(DragDescriptions::itemDragComponent, *c.mouse));

        // Turns a case's number into a colour. 0.333 lays the accent over the plain colour with
        // that alpha in place of its own, and a negative number lays the shade over it with the
        // shade's own alpha.
        const auto expected = [&](juce::Colour plain, float alpha) {
            if (alpha < 0.0f)
                return plain.overlaidWith(look.shadeColour);
            return alpha == 0.0f ? plain : plain.overlaidWith(look.accentColour.withAlpha(alpha));
        };
        expectColour(pixel(placed.target, inBefore), expected(plainBefore, c.before), "upper half");
        expectColour(pixel(placed.target, inAfter), expected(plainAfter, c.after), "lower half");
        if (c.payloadType != nullptr)
            placed.window.dragOperationEnded(details(DragDescriptions::itemDragComponent));
    }
}

TEST(DropZones, ADropHandsThePayloadAndTheHistoryToTheTargetAndEndsItsHighlighting)
{
    struct Case
    {
        const char* description;
        bool reachesTarget;
    };
    // The plugin chain element counts as interesting in the interest test, yet its drop is not
    // passed on to the target as an item drop.
    const Case cases[] = {
        { DragDescriptions::itemDragComponent, true },
        { DragDescriptions::treeItems, true },
        { DragDescriptions::droppedObject, false },
        { DragDescriptions::pluginChainElement, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.description);
        Placed placed;
        Payload payload("preset");
        placed.window.dragOperationStarted(details(c.description));
        placed.target.itemDropped(details(c.description, { 30, 60 }));

        // Ends the test on a mismatch, so front() below is not called on an empty list.
        ASSERT_EQ(placed.target.drops.size(), c.reachesTarget ? 1u : 0u);
        if (c.reachesTarget)
        {
            const auto& drop = placed.target.drops.front();
            EXPECT_EQ(drop.position, juce::Point<int>(30, 60));
            EXPECT_EQ(drop.taggedValues, juce::StringArray("/presets/preset.xml"));
            // The test sets no history on the instance, so the one recorded must have been looked
            // up from the window around the target.
            EXPECT_EQ(drop.history, &placed.window.history);
            EXPECT_EQ(placed.target.applied, 1);
            EXPECT_EQ(placed.window.history.getUndoDescription(), "drop on A");
            // The undo takes back the counting action: applied goes from 1 to 0.
            EXPECT_TRUE(placed.window.history.undo());
            EXPECT_EQ(placed.target.applied, 0);
        }
        // The item hears of the end once in each case, even when the target got nothing.
        EXPECT_EQ(payload.item.dropsFinished, 1);
        // No dragOperationEnded was called: the drop itself ends the highlighting.
        EXPECT_FALSE(placed.target.isDragInProgress());
        EXPECT_FALSE(placed.target.isDragOfInterest());
    }
}

TEST(DropZones, DroppedFilesArriveAsTheDragComponentsFilesWithoutPayload)
{
    Placed placed;
    // Left in the instance on purpose: the file drop has to remove it, or its path would turn up
    // among the tagged values.
    Payload stale("preset");
    placed.target.filesDropped({ "/a/one.xml", "/b/two.txt" }, 7, 9);
    ASSERT_EQ(placed.target.drops.size(), 1u);
    const auto& drop = placed.target.drops.front();
    EXPECT_EQ(drop.position, juce::Point<int>(7, 9));
    // The files come out in the reverse of the order in which they were dropped.
    EXPECT_EQ(drop.files, juce::StringArray("/b/two.txt", "/a/one.xml"));
    EXPECT_TRUE(drop.taggedValues.isEmpty()); // a file from the desktop is no tagged item

    // The window around the target does not take files itself; only the target does.
    EXPECT_FALSE(placed.window.isInterestedInFileDrag({ "/a/one.xml" }));
    EXPECT_TRUE(placed.target.isInterestedInFileDrag({ "/a/one.xml" }));
}

TEST(DropZones, DragsOutOfTheWindowOfferTheCarriedFilesOnly)
{
    DropWindow window;
    struct Case
    {
        const char* description;
        bool carriesFiles;
        juce::ModifierKeys modifiers;
        juce::StringArray offered;
        bool canMove;
    };
    // The button decides between copying and moving: only the right button's drag may move the
    // files. Tree items offer nothing, although the instance holds files.
    const Case cases[] = {
        { DragDescriptions::itemDragComponent, true, juce::ModifierKeys::leftButtonModifier, { "/x/a.xml", "/x/b.xml" }, false },
        { DragDescriptions::itemDragComponent, true, juce::ModifierKeys::rightButtonModifier, { "/x/a.xml", "/x/b.xml" }, true },
        { DragDescriptions::itemDragComponent, false, juce::ModifierKeys::rightButtonModifier, {}, false },
        { DragDescriptions::treeItems, true, juce::ModifierKeys::rightButtonModifier, {}, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.description) + (c.carriesFiles ? " with files" : " without files"));
        Payload payload("preset");
        auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getInstance();
        // a.xml is added twice and must be offered once.
        if (c.carriesFiles)
            for (const auto* f : { "/x/a.xml", "/x/b.xml", "/x/a.xml" })
                dragComponent->addFile(f);
        dragComponent->setDragModifiers(c.modifiers);

        juce::StringArray files;
        bool canMove = false;
        // The answer is true even when nothing is offered, so the list and not the result tells
        // whether files go out.
        EXPECT_TRUE(window.shouldDropFilesWhenDraggedExternally(details(c.description), files, canMove));
        EXPECT_EQ(files, c.offered);
        EXPECT_EQ(canMove, c.canMove);
        // Files handed out end the drag and take its payload along; otherwise the payload stays.
        EXPECT_EQ(dragComponent->hasItemOfType("preset"), c.offered.isEmpty());
    }
}

TEST(DropZones, ADragStartsOnlyInsideAContainer)
{
    juce::Component loose;
    loose.setSize(50, 20);
    // A plain component has no container above it to run the drag, so the start is refused; the
    // same goes for no component at all.
    EXPECT_FALSE(GrovlinTreeItemDragAndDropComponent::getClearedInstance()->startDraggingFrom(&loose));
    EXPECT_FALSE(GrovlinTreeItemDragAndDropComponent::getInstance()->startDraggingFrom(nullptr));
}

TEST(DropZones, TheDragImageHasASquarePerDraggedThing)
{
    auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    CountingTaggedItem one(juce::File("/p/one.xml"), "preset"), two(juce::File("/p/two.xml"), "preset");
    dragComponent->addItem(&one);
    dragComponent->addItem(&two);
    dragComponent->addFile("/p/three.xml");
    // The item added last comes first.
    EXPECT_EQ(dragComponent->getTaggedItems(), (juce::Array<TaggedItemBase*> { &two, &one }));
    // One square for each of the three things: 3 times 24 gives the width of 72 expected below.
    dragComponent->setSize(3 * PimseyLook::rowSize, PimseyLook::rowSize);
    const auto image = dragComponent->createImageOf();
    EXPECT_EQ(image.getWidth(), 72);
    EXPECT_EQ(image.getHeight(), 24);
    // Counts the pixels that are not fully transparent in one 24 pixel square; square 1 covers x
    // from 24 to 47.
    const auto inked = [&](int square) {
        int n = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = square * 24; x < square * 24 + 24; ++x)
                n += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
        return n;
    };
    EXPECT_GT(inked(0), 50); // each item's icon
    // Both items name the same icon, so their squares hold equally many drawn pixels.
    EXPECT_EQ(inked(1), inked(0));
    EXPECT_EQ(inked(2), 0); // a file has a square but no icon
    // The items are locals of this test, and the shared instance must not keep their addresses
    // after it returns.
    dragComponent->clear();
}
