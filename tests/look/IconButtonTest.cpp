/*
 * Renders a button into an image and compares single pixels with the look's colours, alongside
 * checks of its name, cursor, clicks and enabled state. The sample points hold only for a 48 by 48
 * button, which is why the pixel tests use Button48. Each reading paints a new snapshot, so it
 * shows the state set just before it. The picture test at the end compares no colours: it draws
 * several forms into one image and checks that the file was written.
 */
#include "support/TestPictures.h"

#include "IconButton.h"
#include "PimseyLook.h"

#include <gtest/gtest.h>

namespace
{
// "play" is a filled triangle: its middle is icon, the button's left edge and its top and bottom
// middle are face.
const juce::Point<int> onIcon { 22, 24 }, onFace { 4, 24 }, topFace { 24, 2 }, bottomFace { 24, 45 };

// JUCE paints a snapshot without the component's own alpha, so the 0.3 of a disabled button does
// not fade the pixels read here.
juce::Image snapshot(IconButton& button)
{
    return button.createComponentSnapshot(button.getLocalBounds(), true, 1.0f);
}

juce::Colour pixel(IconButton& button, juce::Point<int> p)
{
    return snapshot(button).getPixelAt(p.x, p.y);
}

struct Button48 : IconButton
{
    Button48() : IconButton("play") { setSize(48, 48); }
};

// A tolerance of 1 covers rounding; callers pass 2 where a translucent shade is blended in. A
// failure prints the whole colour, not just the channel that differs.
void expectColour(juce::Colour actual, juce::Colour expected, int tolerance = 1)
{
    EXPECT_NEAR(actual.getRed(), expected.getRed(), tolerance) << actual.toDisplayString(true);
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), tolerance) << actual.toDisplayString(true);
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), tolerance) << actual.toDisplayString(true);
}

const PimseyLook& look()
{
    return *PimseyLook::getInstance();
}
} // namespace

TEST(IconButton, IsNamedAfterItsIconUnlessGivenAName)
{
    // With one argument the icon's name serves as the button's name too; a second argument
    // replaces the name only.
    IconButton unnamed("star");
    EXPECT_EQ(unnamed.getName(), "star");
    EXPECT_EQ(unnamed.getIcon(), "star");
    IconButton named("star", "favourite");
    EXPECT_EQ(named.getName(), "favourite");
    EXPECT_EQ(named.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    // Painting into a cached image is expected to be set up by the constructor.
    EXPECT_NE(named.getCachedComponentImage(), nullptr);
}

TEST(IconButton, IconColourFollowsMouseAndToggleStates)
{
    // One button goes through all the cases, so each must fully replace the state before it. The
    // last case shows that toggling off brings back the normal colour.
    Button48 button;
    struct Case
    {
        const char* what;
        bool toggled;
        juce::Button::ButtonState state;
        juce::Colour icon;
    };
    // The mouse being over the button wins over the toggle: "toggled on, over" has the line
    // colour, not the accent. Pressed is the accent either way.
    const Case cases[] = {
        { "normal", false, juce::Button::buttonNormal, look().textColour },
        { "over", false, juce::Button::buttonOver, look().lineColour },
        { "down", false, juce::Button::buttonDown, look().accentColour },
        { "toggled on", true, juce::Button::buttonNormal, look().accentColour },
        { "toggled on, over", true, juce::Button::buttonOver, look().lineColour },
        { "toggled on, down", true, juce::Button::buttonDown, look().accentColour },
        { "toggled off again", false, juce::Button::buttonNormal, look().textColour },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        button.setToggle(c.toggled);
        button.setState(c.state);
        expectColour(pixel(button, onIcon), c.icon);
        // Only the icon changes colour; the face stays the same in every state.
        expectColour(pixel(button, onFace), look().baseColour);
    }
}

TEST(IconButton, SetToggleNotifiesNobody)
{
    Button48 button;
    int clicks = 0;
    // In JUCE a toggle change that notifies also sends a click, so this counter would catch it.
    button.onClick = [&] { ++clicks; };
    button.setToggle(true);
    EXPECT_TRUE(button.getToggleState());
    EXPECT_EQ(clicks, 0);
}

TEST(IconButton, TheBevelLiesOverTheFaceRaisedOrPressed)
{
    Button48 button;
    const auto base = look().baseColour;
    const auto raisedTop = pixel(button, topFace), raisedBottom = pixel(button, bottomFace);
    // Raised means a top lighter than the face and a bottom darker than it. The margin of 0.01
    // keeps rounding from passing as a bevel.
    EXPECT_GT(raisedTop.getBrightness(), base.getBrightness() + 0.01f);
    EXPECT_LT(raisedBottom.getBrightness(), base.getBrightness() - 0.01f);

    button.setState(juce::Button::buttonDown);
    const auto pressedTop = pixel(button, topFace), pressedBottom = pixel(button, bottomFace);
    // Pressed is not the mirror image: the top turns darker than the face, but the bottom is the
    // plain face colour.
    EXPECT_LT(pressedTop.getBrightness(), base.getBrightness() - 0.01f);
    expectColour(pressedBottom, base);
}

TEST(IconButton, DisabledItTakesNoClicksAndIsCoveredWithShade)
{
    Button48 button;
    button.setButtonEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    // Both start as true, so a false below must have come from the button.
    bool self = true, children = true;
    button.getInterceptsMouseClicks(self, children);
    EXPECT_FALSE(self);
    EXPECT_FALSE(children);
    EXPECT_EQ(button.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NormalCursor));
    EXPECT_NEAR(button.getAlpha(), 0.3f, 1.0f / 255.0f); // kept in 8 bits
    // The shade is drawn over the icon and the face.
    const auto shade = look().shadeColour;
    expectColour(pixel(button, onIcon), look().textColour.overlaidWith(shade), 2);
    expectColour(pixel(button, onFace), look().baseColour.overlaidWith(shade), 2);

    // Enabling has to undo each effect of disabling: clicks, cursor, alpha and shade.
    button.setButtonEnabled(true);
    EXPECT_TRUE(button.isEnabled());
    button.getInterceptsMouseClicks(self, children);
    EXPECT_TRUE(self);
    EXPECT_TRUE(children);
    EXPECT_EQ(button.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    EXPECT_FLOAT_EQ(button.getAlpha(), 1.0f);
    expectColour(pixel(button, onIcon), look().textColour);
}

TEST(IconButton, NegativeConnectedEdgesGiveABareFace)
{
    Button48 button;
    // A negative value is no combination of JUCE's edge flags; it serves as a switch that leaves
    // out the bevel.
    button.setConnectedEdges(-1);
    expectColour(pixel(button, topFace), look().baseColour);
    expectColour(pixel(button, bottomFace), look().baseColour);
    button.setButtonEnabled(false);
    // The shade is left out as well: the icon of the disabled button keeps its full text colour.
    expectColour(pixel(button, onIcon), look().textColour);
}

TEST(IconButton, SetIconReplacesTheShape)
{
    Button48 button;
    // Changed after construction, so the drawn shape has to follow the new name and not the one
    // given to the constructor.
    button.setIcon("empty");
    EXPECT_EQ(button.getIcon(), "empty");
    // The middle of the empty box is face, its ring is icon.
    expectColour(pixel(button, { 24, 24 }), look().baseColour);
    expectColour(pixel(button, { 8, 24 }), look().textColour);
}

// The forms of one button, side by side, to look at.
TEST(IconButtonPicture, StatesAndForms)
{
    struct Form
    {
        const char* icon;
        std::function<void(IconButton&)> set;
    };
    const Form forms[] = {
        { "power", [](IconButton&) {} },
        { "power", [](IconButton& b) { b.setState(juce::Button::buttonOver); } },
        { "power", [](IconButton& b) { b.setState(juce::Button::buttonDown); } },
        { "power", [](IconButton& b) { b.setToggle(true); } },
        { "power", [](IconButton& b) { b.setButtonEnabled(false); } },
        { "close", [](IconButton& b) { b.setConnectedEdges(-1); } },
        { "gear", [](IconButton&) {} },
        { "leftComic", [](IconButton&) {} },
        { "rightComic", [](IconButton& b) { b.setButtonEnabled(false); } },
        { "help", [](IconButton& b) { b.setToggle(true); } },
    };
    const int size = 48, gap = 8;
    const int count = (int) std::size(forms);
    // Ten forms give 8 + 10 * 56 = 568 pixels in width; two rows of 48 with three gaps of 8 give
    // 120 in height.
    juce::Image image(juce::Image::ARGB, gap + count * (size + gap), 2 * size + 3 * gap, true);
    juce::Graphics g(image);
    g.fillAll(look().darkColour);
    int x = gap;
    for (const auto& form : forms)
    {
        for (int row = 0; row < 2; ++row)
        {
            // The upper row shows the button at 48 pixels, the lower one at the row size.
            const int side = row == 0 ? size : PimseyLook::rowSize;
            // A new button for each picture, so that no state carries over from one row to the
            // next.
            IconButton button(form.icon);
            button.setSize(side, side);
            form.set(button);
            // Centres the smaller button in its 48 pixel cell: a side of 24 is moved by 12 both
            // ways, so the lower row starts at y = 8 + 56 + 12 = 76.
            g.drawImageAt(snapshot(button), x + (size - side) / 2, gap + row * (size + gap) + (size - side) / 2);
        }
        x += size + gap;
    }
    EXPECT_TRUE(saveTestPicture(image, "look", "icon-buttons").existsAsFile());
}
