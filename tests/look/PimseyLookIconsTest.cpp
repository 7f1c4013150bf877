#include "IconButton.h"
#include "PimseyLook.h"

#include <gtest/gtest.h>

TEST(PimseyLookIcons, TheWindowCloseButtonIsTheCloseIcon)
{
    std::unique_ptr<juce::Button> close(PimseyLook::getInstance()->createDocumentWindowButton(juce::DocumentWindow::closeButton));
    auto* icon = dynamic_cast<IconButton*>(close.get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIcon(), "close");
}

TEST(PimseyLookIcons, TheTickBoxDrawsTheCheckedOrEmptyIcon)
{
    juce::ToggleButton toggle;
    const auto drawn = [&](bool ticked) {
        juce::Image image(juce::Image::ARGB, 53, 48, true);
        juce::Graphics g(image);
        // The box is drawn 5 px left of the area it is given, filling its height.
        PimseyLook::getInstance()->drawTickBox(g, toggle, 5.0f, 0.0f, 48.0f, 48.0f, ticked, true, false, false);
        return image;
    };
    const auto ticked = drawn(true), empty = drawn(false);
    const auto white = PimseyLook::getInstance()->textColour;
    // Both show the box's ring, on the 24-unit grid doubled: the ring's left side runs along x = 8.
    EXPECT_EQ(ticked.getPixelAt(8, 24), white);
    EXPECT_EQ(empty.getPixelAt(8, 24), white);
    // Only the ticked one has the tick, which passes through (22, 30).
    EXPECT_EQ(ticked.getPixelAt(22, 30), white);
    EXPECT_EQ(empty.getPixelAt(22, 30).getAlpha(), 0);
}
