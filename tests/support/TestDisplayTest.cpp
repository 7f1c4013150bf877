#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestDisplay.h"
#include "TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(TestDisplay);

// The process gets a server of its own, and a window on it shows and can take the keyboard focus.
TEST(TestDisplay, GivesTheProcessItsOwnDisplayWithAWorkingDesktop)
{
    ASSERT_TRUE(TestDisplay::require());
    ASSERT_FALSE(TestDisplay::name().empty());
    EXPECT_EQ(TestDisplay::name(), std::string(std::getenv("DISPLAY")));
    EXPECT_TRUE(TestDisplay::require());

    juce::Component component;
    component.setSize(120, 80);
    TestWindow window(component);
    ASSERT_TRUE(window.isShowing());
    EXPECT_TRUE(component.isShowing());
    EXPECT_TRUE(window.takeFocus());
}
