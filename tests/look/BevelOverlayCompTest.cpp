#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "BevelOverlayComp.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(BevelOverlayComp);

// Laid over a button, the overlay lets the click reach it, and paints only a raised bevel: a shine along the
// top and a shadow along the bottom, each 10 pixels deep, and nothing in between.
TEST(BevelOverlayComp, LetsClicksThroughAndPaintsARaisedBevel)
{
    ASSERT_TRUE(TestDisplay::require());
    juce::Component host;
    host.setSize(120, 40);
    juce::TextButton button("under");
    button.setBounds(host.getLocalBounds());
    host.addAndMakeVisible(button);
    BevelOverlayComp overlay;
    overlay.setBounds(host.getLocalBounds());
    host.addAndMakeVisible(overlay);
    TestWindow window(host);
    ASSERT_TRUE(window.isShowing());

    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    TestMouse::click(host, { 60, 20 });
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(overlay.getCachedComponentImage(), nullptr);

    const auto image = overlay.createComponentSnapshot(overlay.getLocalBounds(), true, 1.0f);
    const auto top = image.getPixelAt(60, 2), middle = image.getPixelAt(60, 20), bottom = image.getPixelAt(60, 37);
    EXPECT_GT(top.getAlpha(), 0);
    EXPECT_GT(bottom.getAlpha(), 0);
    EXPECT_EQ(middle.getAlpha(), 0);
    EXPECT_GT(top.getBrightness(), bottom.getBrightness());
}
