/*
 * Drives ContentSizedComponent through its public calls and checks where children end up, how
 * large the component becomes and who deletes the children. The layout tests put it in a shown
 * TestWindow, add children, call updateSizeToContent and compare bounds; the last test needs no
 * window and reads the order of deletion from a shared log.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <vector>

#include "ContentSizedComponent.h"
#include "support/TestDisplay.h"
#include "support/TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(ContentSizedComponent);

namespace
{
// A child that notes its deletion, so the order of deletion can be checked.
struct NotedChild : juce::Component
{
    // The log is held by reference and written in the destructor, so it must outlive the child.
    NotedChild(std::vector<int>& log, int id) : deletions(log), number(id) {}
    ~NotedChild() override { deletions.push_back(number); }
    std::vector<int>& deletions;
    int number;
};

struct LayoutCase
{
    int axis;
    std::vector<int> extents;                      // each child's own width (row) or height (column)
    int expectedSize;                              // the component's size along the axis
    std::vector<std::pair<int, int>> expectedPlaces; // per child in adding order: start and extent
};
}

// Children take at least one row along the axis and are laid out from the last added to the first.
TEST(ContentSizedComponent, LaysOutAndSizesItselfToItsContent)
{
    ASSERT_TRUE(TestDisplay::require());
    // In the first case 10 is raised to the minimum of 24, so the size is 24 + 40 + 30 = 94. The
    // last child starts at 0, the middle one at 30 and the first at 70.
    const std::vector<LayoutCase> cases = {
        { 1, { 10, 40, 30 }, 94, { { 70, 24 }, { 30, 40 }, { 0, 30 } } },
        { 1, { 100 }, 100, { { 0, 100 } } },
        { 1, { 0, 0 }, 48, { { 24, 24 }, { 0, 24 } } },
        { 1, {}, 0, {} },
        { 0, { 50, 5 }, 74, { { 24, 50 }, { 0, 24 } } },
        { 0, { 24, 25, 23 }, 73, { { 49, 24 }, { 24, 25 }, { 0, 24 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("axis " + std::to_string(c.axis) + ", " + std::to_string(c.extents.size()) + " children");
        ContentSizedComponent row(c.axis);
        // The length along the axis must be replaced by the content's, even by 0 when there are no
        // children. The other dimension has to survive and is what the children are stretched to.
        row.setSize(200, 30);
        TestWindow window(row);
        ASSERT_TRUE(window.isShowing());
        std::vector<juce::Component*> children;
        for (int extent : c.extents)
        {
            auto* child = new juce::Component();
            // The 7 across the axis matches neither 30 nor 200, so a child that is not stretched
            // fails the bounds check.
            child->setSize(c.axis == 1 ? extent : 7, c.axis == 1 ? 7 : extent);
            row.addContent(child);
            children.push_back(child);
        }
        row.updateSizeToContent();

        EXPECT_EQ(row.isHorizontal(), c.axis == 1);
        EXPECT_EQ(c.axis == 1 ? row.getWidth() : row.getHeight(), c.expectedSize);
        EXPECT_EQ(c.axis == 1 ? row.getHeight() : row.getWidth(), c.axis == 1 ? 30 : 200);
        for (size_t i = 0; i < children.size(); ++i)
        {
            const auto b = children[i]->getBounds();
            const auto expected = c.axis == 1 ? juce::Rectangle<int>(c.expectedPlaces[i].first, 0,
                                                                     c.expectedPlaces[i].second, 30)
                                              : juce::Rectangle<int>(0, c.expectedPlaces[i].first, 200,
                                                                     c.expectedPlaces[i].second);
            EXPECT_EQ(b, expected) << "child " << i;
            // Nothing here makes the children visible, so this holds only if adding them does,
            // inside a window that is showing.
            EXPECT_TRUE(children[i]->isShowing());
        }
    }
}

// A child that changes its size re-lays the row and resizes it.
TEST(ContentSizedComponent, FollowsAChildThatChangesItsSize)
{
    ASSERT_TRUE(TestDisplay::require());
    ContentSizedComponent row(1);
    row.setSize(10, 24);
    TestWindow window(row);
    auto* first = new juce::Component();
    auto* second = new juce::Component();
    first->setSize(30, 24);
    second->setSize(40, 24);
    row.addContent(first);
    row.addContent(second);
    row.updateSizeToContent();
    ASSERT_EQ(row.getWidth(), 70);

    // There is no updateSizeToContent call from here on: the child's own resize must trigger the
    // layout. The width becomes 40 + 60 = 100 and the first child moves to 40.
    first->setSize(60, 24);
    EXPECT_EQ(row.getWidth(), 100);
    EXPECT_EQ(first->getBounds(), juce::Rectangle<int>(40, 0, 60, 24));
    // The layout raises 5 back to 24, so it resizes the very child whose change it is answering.
    // The width is then 24 + 60 = 84.
    second->setSize(5, 24);
    EXPECT_EQ(row.getWidth(), 84);
    EXPECT_EQ(second->getBounds(), juce::Rectangle<int>(0, 0, 24, 24));
    EXPECT_EQ(first->getBounds(), juce::Rectangle<int>(24, 0, 60, 24));
}

// Positions are searched from the last entry; the content is owned and deleted from the last to the first.
TEST(ContentSizedComponent, FindsAndDeletesItsContent)
{
    // Declared outside the block so that it is still alive when the column's destructor deletes
    // the second set of children.
    std::vector<int> deletions;
    juce::Component stranger;
    {
        ContentSizedComponent column(0);
        juce::Component::SafePointer<juce::Component> kept[3];
        for (int i = 0; i < 3; ++i)
        {
            auto* child = new NotedChild(deletions, i);
            column.addContent(child);
            kept[i] = child;
        }
        EXPECT_EQ(column.indexOfContent(kept[0]), 0);
        EXPECT_EQ(column.indexOfContent(kept[2]), 2);
        EXPECT_EQ(column.indexOfContent(&stranger), -1);
        EXPECT_EQ(column.indexOfContent(nullptr), -1);

        column.clearContent();
        EXPECT_EQ(deletions, (std::vector<int> { 2, 1, 0 }));
        EXPECT_EQ(column.getNumChildComponents(), 0);
        // The SafePointer became null when its child was deleted, so this looks up null in an
        // empty column.
        EXPECT_EQ(column.indexOfContent(kept[0]), -1);

        // Emptied so that the last check sees just the deletions made by the column's destructor.
        deletions.clear();
        for (int i = 0; i < 3; ++i)
            column.addContent(new NotedChild(deletions, i));
    }
    EXPECT_EQ(deletions, (std::vector<int> { 2, 1, 0 }));
}
