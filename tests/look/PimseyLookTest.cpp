/*
 * Draws with the one shared look object and checks what comes out. Shape tests paint into an
 * off-screen image over a grey ground and read single pixels back, while text tests hand a
 * recording context to the look and examine the glyphs, transforms and fills it collected. Sample
 * points are picked away from outlines and rounded corners unless those are what is being tested.
 * The look lives on between tests, so a test that altered it would affect the later ones.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "PimseyLook.h"
#include "support/RecordingGraphicsContext.h"

#include <functional>

namespace
{
// Gives the shared instance as a reference, so each call reaches the same object and its fonts,
// colours and paths.
PimseyLook& look()
{
    return *PimseyLook::getInstance();
}

// Opaque, so a pixel the drawing never touched still equals this value exactly and can be compared
// with EXPECT_EQ.
const juce::Colour background((juce::uint8) 128, (juce::uint8) 128, (juce::uint8) 128);

// An opaque picture of the drawing over a mid-grey ground, so that both shading and shine show.
juce::Image paint(int w, int h, const std::function<void(juce::Graphics&)>& draw)
{
    juce::Image image(juce::Image::ARGB, w, h, true);
    juce::Graphics g(image);
    g.fillAll(background);
    // The ground must already be filled here, because the expected colours are blends of the
    // drawing with it.
    draw(g);
    return image;
}

// The sum of the three channels, from 0 to 765, with alpha left out. The untouched ground gives 3
// * 128 = 384.
int brightness(const juce::Colour& c)
{
    return c.getRed() + c.getGreen() + c.getBlue();
}

// Walks the size of the first image, so both must be equally large for the answer to mean
// anything; the callers compare bevels of the same default 40 x 60.
bool sameImage(const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

// Compares channel by channel within the tolerance, since blending in 8 bits can round either way.
// Alpha is not compared.
void expectColour(const juce::Colour& actual, const juce::Colour& expected, int tolerance = 1)
{
    EXPECT_NEAR(actual.getRed(), expected.getRed(), tolerance);
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), tolerance);
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), tolerance);
}

// A positive depth raises the box and a negative one sinks it; 0 leaves just the outline. Passing
// transparentWhite asks for shades of the look's base colour.
juce::Image bevel(const juce::Colour& colour, float depth, int w = 40, int h = 60)
{
    return paint(w, h, [&](juce::Graphics& g) { look().drawBevel(g, colour, 0, 0, (float) w, (float) h, depth, -1); });
}
} // namespace

TEST(PimseyLook, PaletteHoldsTheLiteralValues)
{
    struct Case
    {
        juce::Colour actual;
        juce::uint32 argb;
    };
    const Case cases[] = {
        { look().shadeColour, 0x00292928 }, { look().lineColour, 0xffc0c0c0 },   { look().blackColour, 0xff000000 },
        { look().darkColour, 0xff292928 },  { look().baseColour, 0xff525150 },   { look().lightColour, 0xffa4a2a0 },
        { look().accentColour, 0xff6c96c4 }, { look().hoverColour, 0x006c96c4 }, { look().textColour, 0xffffffff },
        { look().dimTextColour, 0xffbfbfbf },
    };
    // The mask drops the alpha byte, so the table's leading 00 or ff plays no part here. The two
    // translucent colours have their alpha checked below.
    for (const auto& c : cases)
        EXPECT_EQ(c.actual.getARGB() & 0x00ffffff, c.argb & 0x00ffffff) << c.actual.toString();
    // Alpha is stored in 8 bits, in steps of about 0.004, so 0.75 comes back as 191 / 255 = 0.749.
    // The tolerance is just wider than one step.
    EXPECT_NEAR(look().shadeColour.getFloatAlpha(), 0.75f, 0.005f);
    EXPECT_NEAR(look().hoverColour.getFloatAlpha(), 0.2f, 0.005f);
    EXPECT_EQ(PimseyLook::rowSize, 24);
    EXPECT_EQ(PimseyLook::columnUnit, 30);
}

TEST(PimseyLook, SetsItsColourIdsAndKeepsTheOthers)
{
    EXPECT_EQ(look().findColour(juce::ListBox::textColourId), look().textColour);
    EXPECT_EQ(look().findColour(juce::TextEditor::highlightColourId), look().accentColour);
    EXPECT_EQ(look().findColour(juce::ListBox::backgroundColourId), juce::Colours::transparentBlack);
    EXPECT_EQ(look().findColour(juce::PopupMenu::highlightedBackgroundColourId), look().accentColour);
    EXPECT_EQ(look().findColour(juce::PopupMenu::highlightedTextColourId), look().textColour);
    EXPECT_EQ(look().findColour(juce::PopupMenu::textColourId), look().textColour);
    EXPECT_EQ(look().findColour(juce::PopupMenu::headerTextColourId), look().textColour);
    // A fresh stock look supplies the expected value for an id that the look leaves alone.
    juce::LookAndFeel_V3 plain;
    EXPECT_EQ(look().findColour(juce::Slider::thumbColourId), plain.findColour(juce::Slider::thumbColourId));
}

TEST(PimseyLook, ArrowPointsDownInsideItsTriangle)
{
    // The path has to stay within a 15 x 15 square that starts at the origin.
    const auto bounds = look().arrowPath.getBounds();
    EXPECT_GE(bounds.getX(), 0.0f);
    EXPECT_LE(bounds.getRight(), 15.0f);
    EXPECT_GE(bounds.getY(), 0.0f);
    EXPECT_LE(bounds.getBottom(), 15.0f);
    // Two points on the centre line are inside, near the top and near the bottom, while points to
    // either side at y = 12 are outside. A path narrowing downwards meets this; one pointing up
    // would contain the lower side points.
    EXPECT_TRUE(look().arrowPath.contains(7.5f, 3.0f));
    EXPECT_TRUE(look().arrowPath.contains(7.5f, 11.0f));
    EXPECT_FALSE(look().arrowPath.contains(1.5f, 12.0f));
    EXPECT_FALSE(look().arrowPath.contains(13.5f, 12.0f));
}

TEST(PimseyLook, FontForBoxIsCappedAndTakesRowSizeForNoHeight)
{
    // Pairs of box height and expected font height. The font is 0.8 of the box, at most 12: a
    // height of 10 gives 8, 15 gives exactly 12, and 24 would give 19.2 but is capped. A height of
    // 0 gives 12, the same as a row of 24.
    const std::pair<float, float> cases[] = { { 0.0f, 12.0f }, { 10.0f, 8.0f }, { 15.0f, 12.0f }, { 24.0f, 12.0f },
                                              { 5.0f, 4.0f } };
    for (const auto& [height, expected] : cases)
    {
        const juce::Font font = look().getFontForBox(1000.0f, height);
        EXPECT_FLOAT_EQ(font.getHeight(), expected) << height;
        EXPECT_EQ(font.getStyleFlags(), juce::Font::plain);
    }
    // On a box 10 wide, 5 is the largest radius that fits, as two corners share the short side.
    EXPECT_FLOAT_EQ(look().getCornerSize(10, 300), 5.0f);
}

TEST(PimseyLook, RoundedBoxCorners)
{
    // A corner size of -1 asks for the look's own radius, and 0 for square corners.
    const auto rounded = paint(20, 20, [](juce::Graphics& g) { look().fillRoundedBox(g, juce::Colours::red, 0, 0, 20, 20, -1); });
    const auto square = paint(20, 20, [](juce::Graphics& g) { look().fillRoundedBox(g, juce::Colours::red, 0, 0, 20, 20, 0); });
    const auto base = paint(20, 20, [](juce::Graphics& g) { look().fillRoundedBase(g, 0, 0, 20, 20, -1); });
    EXPECT_EQ(rounded.getPixelAt(0, 0), background);
    EXPECT_EQ(rounded.getPixelAt(10, 10), juce::Colours::red);
    EXPECT_EQ(rounded.getPixelAt(5, 0), juce::Colours::red); // a radius of 5, not more
    EXPECT_EQ(square.getPixelAt(0, 0), juce::Colours::red);
    EXPECT_EQ(base.getPixelAt(10, 10), look().baseColour);
    EXPECT_EQ(base.getPixelAt(0, 0), background);
}

TEST(PimseyLook, RaisedBevelShinesOnTopAndShadesTheBottom)
{
    const auto img = bevel(juce::Colours::transparentWhite, 10);
    // The base colour is about (82, 81, 80), so this is about (164, 162, 160) and the dark shade
    // about half the base. The grey ground lies between them, which makes shine raise a pixel and
    // shade lower it.
    const juce::Colour lighter = look().baseColour.withMultipliedBrightness(2.0f);
    const juce::Colour dark = look().baseColour.withMultipliedBrightness(0.5f);

    // Shine: lighter at alpha 0.2 at the top edge, fading out at the depth.
    expectColour(img.getPixelAt(20, 1), background.interpolatedWith(lighter, 0.2f * (1.0f - 1.5f / 10.0f)), 2);
    // Row 58 has its centre 1.5 px above the bottom, so the alpha is 0.2 * 0.85 = 0.17. Red goes
    // from 128 towards 41 and ends near 113. Row 59 is avoided because the outline lies there.
    expectColour(img.getPixelAt(20, 58), background.interpolatedWith(dark, 0.2f * (1.0f - 1.5f / 10.0f)), 2);
    // With a depth of 10 the shine ends at y = 10 and the shade begins at y = 50, so the rows
    // between must be exactly the ground.
    for (int y = 11; y < 49; ++y)
        EXPECT_EQ(img.getPixelAt(20, y), background) << y;
    // The gradients are vertical: one row has one colour away from the corners.
    for (int x = 6; x < 34; ++x)
        EXPECT_EQ(img.getPixelAt(x, 3), img.getPixelAt(20, 3)) << x;
    // Outline: light at the top, dark at the bottom.
    EXPECT_GT(brightness(img.getPixelAt(20, 0)), brightness(img.getPixelAt(20, 59)) + 60);
}

TEST(PimseyLook, SunkenBevelShadesTheTopOnly)
{
    const auto img = bevel(juce::Colours::transparentWhite, -10);
    const juce::Colour dark = look().baseColour.withMultipliedBrightness(0.5f);
    // A sunken box is shaded at half the strength of a raised one: 0.1 * 0.85 = 0.085, which takes
    // red from 128 to about 121.
    expectColour(img.getPixelAt(20, 1), background.interpolatedWith(dark, 0.1f * (1.0f - 1.5f / 10.0f)), 2);
    // This runs down to row 57, well into the part a raised box would shade, to prove that the
    // bottom gets no gradient.
    for (int y = 11; y < 58; ++y)
        EXPECT_EQ(img.getPixelAt(20, y), background) << y;
    // Outline reversed: dark at the top, light at the bottom.
    EXPECT_LT(brightness(img.getPixelAt(20, 0)) + 60, brightness(img.getPixelAt(20, 59)));
}

TEST(PimseyLook, BevelDepthIsLimitedToTheBoxHeight)
{
    // The box is 60 high, so depths of 100 and 60 must give identical pictures, and likewise with
    // the sign reversed.
    EXPECT_TRUE(sameImage(bevel(juce::Colours::transparentWhite, 100), bevel(juce::Colours::transparentWhite, 60)));
    EXPECT_TRUE(sameImage(bevel(juce::Colours::transparentWhite, -100), bevel(juce::Colours::transparentWhite, -60)));
    // Guards the two checks above: a depth within the limit does change the picture, so equality
    // there is not just a bevel that ignores its depth.
    EXPECT_FALSE(sameImage(bevel(juce::Colours::transparentWhite, 100), bevel(juce::Colours::transparentWhite, 30)));
    // A full-height shade reaches the middle of the box.
    EXPECT_NE(bevel(juce::Colours::transparentWhite, 100).getPixelAt(20, 30), background);
}

TEST(PimseyLook, FlatBevelIsOnlyTheSunkenOutline)
{
    const auto flat = bevel(juce::Colours::transparentWhite, 0);
    // The outline may touch the outer two rows at the top and bottom; the rest must be bare
    // ground, so a depth of 0 adds no gradient.
    for (int y = 2; y < 58; ++y)
        EXPECT_EQ(flat.getPixelAt(20, y), background) << y;
    EXPECT_LT(brightness(flat.getPixelAt(20, 0)) + 60, brightness(flat.getPixelAt(20, 59)));
}

TEST(PimseyLook, TransparentWhiteStandsForTheBaseColourOnly)
{
    // transparentWhite is 0x00ffffff and acts as a marker. The colour tried next differs from it
    // by one step of alpha, which is enough to be taken as a colour of its own.
    EXPECT_TRUE(sameImage(bevel(juce::Colours::transparentWhite, 10), bevel(look().baseColour, 10)));
    // Almost the same colour, but not it: its own (white) shades are used.
    const auto nearly = bevel(juce::Colour(0x01ffffff), 10);
    EXPECT_FALSE(sameImage(nearly, bevel(look().baseColour, 10)));
    EXPECT_GT(brightness(nearly.getPixelAt(20, 1)), brightness(bevel(look().baseColour, 10).getPixelAt(20, 1)));
}

TEST(PimseyLook, ButtonBackgroundIgnoresTheColourAskedFor)
{
    juce::TextButton button("b");
    button.setSize(60, 24);
    // Red is set on the button and also passed as the background argument below, so either route
    // leaking through would show in the centre pixel.
    button.setColour(juce::TextButton::buttonColourId, juce::Colours::red);
    // Captures the button by reference, so each call paints its state at that moment and can be
    // repeated after a change.
    auto face = [&] {
        return paint(60, 24, [&](juce::Graphics& g) {
            look().drawButtonBackground(g, button, juce::Colours::red, false, false);
        });
    };
    EXPECT_EQ(face().getPixelAt(30, 12), look().baseColour);
    button.setToggleState(true, juce::dontSendNotification);
    EXPECT_EQ(face().getPixelAt(30, 12), look().accentColour);
    EXPECT_EQ(face().getPixelAt(0, 0), background); // rounded

    // Connected edges get a separator line.
    button.setConnectedEdges(juce::Button::ConnectedOnBottom | juce::Button::ConnectedOnLeft);
    const auto joined = face();
    // The accent's red is 108, so the line must be above 128. The bottom row and left column are
    // sampled because those are the two edges marked as connected.
    EXPECT_GT(joined.getPixelAt(30, 23).getRed(), look().accentColour.getRed() + 20);
    EXPECT_GT(joined.getPixelAt(0, 12).getRed(), look().accentColour.getRed() + 20);
    // The right and top edges are not connected and must keep the plain face.
    expectColour(joined.getPixelAt(59, 12), look().accentColour);
    EXPECT_EQ(joined.getPixelAt(30, 1), look().accentColour);
}

TEST(PimseyLook, ToggleButtonThatIsOnHasTheAccentFace)
{
    juce::ToggleButton toggle;
    toggle.setSize(80, 30);
    // A tick colour set on the button must not reach its face.
    toggle.setColour(juce::ToggleButton::tickColourId, juce::Colours::green);
    toggle.setToggleState(true, juce::dontSendNotification);
    const auto img = paint(80, 30, [&](juce::Graphics& g) { look().drawToggleButton(g, toggle, false, false); });
    EXPECT_EQ(img.getPixelAt(40, 15), look().accentColour);
}

TEST(PimseyLook, DisabledButtonIsShaded)
{
    juce::TextButton button;
    button.setSize(60, 24);
    button.setEnabled(false);
    // Background and text are drawn in the order a TextButton paints them, so the shading counts
    // whichever call adds it. The button has no text, which keeps glyphs off the sampled centre.
    const auto img = paint(60, 24, [&](juce::Graphics& g) {
        look().drawButtonBackground(g, button, {}, false, false);
        look().drawButtonText(g, button, false, false);
    });
    // Three quarters of the way from base to dark: red goes from 82 towards 41 and ends near 51.
    expectColour(img.getPixelAt(30, 12), look().baseColour.interpolatedWith(look().darkColour, 0.75f), 2);
}

TEST(PimseyLook, PropertyContentTakesTheRightThird)
{
    struct Property : juce::PropertyComponent
    {
        // The smallest concrete property: refresh is pure virtual in JUCE, so it needs a body even
        // though nothing is refreshed.
        Property() : juce::PropertyComponent("name") {}
        void refresh() override {}
    } property;
    property.setSize(100, 25);
    // Of 100 px the content gets 33 and starts at 67, so the two parts meet the right edge without
    // a gap.
    EXPECT_EQ(look().getPropertyComponentContentPosition(property), juce::Rectangle<int>(67, 0, 33, 25));
}

TEST(PimseyLook, WindowButtons)
{
    // The look returns a plain pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<juce::Button> close(look().createDocumentWindowButton(juce::DocumentWindow::closeButton));
    std::unique_ptr<juce::Button> minimise(look().createDocumentWindowButton(juce::DocumentWindow::minimiseButton));
    std::unique_ptr<juce::Button> maximise(look().createDocumentWindowButton(juce::DocumentWindow::maximiseButton));
    EXPECT_NE(dynamic_cast<juce::ShapeButton*>(close.get()), nullptr);
    EXPECT_EQ(close->getName(), "close");
    ASSERT_NE(dynamic_cast<juce::TextButton*>(minimise.get()), nullptr);
    EXPECT_EQ(minimise->getButtonText(), "-");
    EXPECT_EQ(minimise->getTooltip(), "minimize");
    ASSERT_NE(dynamic_cast<juce::TextButton*>(maximise.get()), nullptr);
    EXPECT_EQ(maximise->getButtonText(), "O");
    EXPECT_EQ(maximise->getTooltip(), "maximize");
}

//==============================================================================
namespace
{
RecordingGraphicsContext record(const juce::String& text, juce::Rectangle<float> box, float scale, float fontHeight,
                                juce::Justification justification = juce::Justification::centred)
{
    RecordingGraphicsContext context;
    juce::Graphics g(context);
    // A current font of 30 differs from the heights the look picks itself, so a recorded 30 shows
    // that the font was left alone.
    g.setFont(juce::Font(30.0f));
    look().drawTextInBox(g, text, box, justification, scale, fontHeight);
    return context;
}

const juce::String longText = "the quick brown fox jumps over the lazy dog and keeps running round the field";
} // namespace

TEST(PimseyLookText, FontAndLinesFollowTheBox)
{
    struct Case
    {
        juce::Rectangle<float> box;
        float scale;
        float fontHeight;
        float expectedFont;
        int minLines, maxLines;
    };
    // The text area is the box less 2 px on each side. A box 14 high leaves 10, and 0.8 of that is
    // a font of 8. A box 60 high leaves 56, room for two rows of 24. With a font of 10 at scale 1,
    // a box 64 high leaves 60, hence at most six lines.
    const Case cases[] = {
        { { 0, 0, 100, 24 }, 0.7f, -1, 12, 1, 1 },   // look's font, one row
        { { 0, 0, 150, 60 }, 0.7f, -1, 12, 2, 2 },   // two rows of rowSize
        { { 0, 0, 100, 14 }, 0.7f, -1, 8, 1, 1 },    // small box: smaller font, still one line
        { { 0, 0, 100, 24 }, 0.7f, 16, 16, 1, 1 },   // forced height wins
        { { 0, 0, 200, 64 }, 1.0f, 10, 10, 3, 6 },   // own font: lines of its own height
        { { 0, 0, 300, 34 }, 1.0f, -1, 30, 1, 1 },   // neither: the current font stays
    };
    for (const auto& c : cases)
    {
        const auto rec = record(longText, c.box, c.scale, c.fontHeight);
        ASSERT_FALSE(rec.glyphs.empty()) << c.box.toString();
        for (const auto& glyph : rec.glyphs)
            EXPECT_FLOAT_EQ(glyph.fontHeight, c.expectedFont) << c.box.toString();
        EXPECT_GE(rec.countLines(), c.minLines) << c.box.toString();
        EXPECT_LE(rec.countLines(), c.maxLines) << c.box.toString();
        // These boxes are wider than tall, so their text must not be turned.
        EXPECT_TRUE(rec.glyphs.front().context.isIdentity());
        EXPECT_EQ(rec.fills.back(), look().textColour);
    }
}

TEST(PimseyLookText, GlyphsLandInTheirBoxWhereverItIs)
{
    struct Case
    {
        juce::Rectangle<float> box;
        juce::Rectangle<float> area; // where every glyph origin must land
    };
    // The first area is the box less 2 px on each side. The second is the box grown by 8 px all
    // round, loose enough for turned glyphs yet tight enough to catch a turn about the wrong
    // point.
    const Case cases[] = {
        { { 10, 20, 200, 24 }, { 12, 22, 196, 20 } },  // straight: the inner box
        { { 200, 50, 30, 100 }, { 192, 42, 46, 116 } }, // turned, away from the origin
    };
    for (const auto& c : cases)
    {
        const auto rec = record("short", c.box, 0.7f, -1);
        ASSERT_FALSE(rec.glyphs.empty());
        for (const auto& glyph : rec.glyphs)
        {
            // Takes the glyph through the transform recorded with it, since its own position is
            // from before any turn.
            const auto p = RecordingGraphicsContext::pagePosition(glyph);
            EXPECT_TRUE(c.area.contains(p)) << c.box.toString() << " " << p.toString();
        }
    }
}

TEST(PimseyLookText, ABoxOfFourPixelsOrLessDrawsNothing)
{
    // Taking 2 px from each side leaves a 4 x 4 box with nothing, and the 3 x 2 box with less than
    // nothing.
    EXPECT_TRUE(record("text", { 0, 0, 4, 4 }, 0.7f, -1).glyphs.empty());
    EXPECT_TRUE(record("text", { 5, 5, 3, 2 }, 1.0f, 10).glyphs.empty());
}

TEST(PimseyLookText, TallBoxTurnsTheTextAQuarterTurn)
{
    const auto rec = record("vertical", { 0, 0, 30, 100 }, 0.7f, -1);
    ASSERT_FALSE(rec.glyphs.empty());
    // The 26 is the box width of 30 less the 4 px of margins. The three steps together map (x, y)
    // to (33.5 - y, x), so moving along the line of text means moving down the page.
    const auto expected = juce::AffineTransform::translation(26.0f, 0.0f)
                              .rotated(juce::MathConstants<float>::halfPi, 26.0f, 0.0f)
                              .translated(7.5f, 0.0f);
    const auto& t = rec.glyphs.front().context;
    EXPECT_NEAR(t.mat00, expected.mat00, 1e-5f);
    EXPECT_NEAR(t.mat01, expected.mat01, 1e-5f);
    EXPECT_NEAR(t.mat02, expected.mat02, 1e-4f);
    EXPECT_NEAR(t.mat10, expected.mat10, 1e-5f);
    EXPECT_NEAR(t.mat11, expected.mat11, 1e-5f);
    EXPECT_NEAR(t.mat12, expected.mat12, 1e-4f);
    EXPECT_EQ(rec.countLines(), 1);
    // Reading downwards: later glyphs are lower on the page.
    EXPECT_GT(RecordingGraphicsContext::pagePosition(rec.glyphs.back()).y,
              RecordingGraphicsContext::pagePosition(rec.glyphs.front()).y);
}

TEST(PimseyLookText, LabelUsesItsFontHeight)
{
    juce::Label label("l", "label text");
    label.setSize(200, 24);
    label.setFont(juce::Font(9.0f));
    RecordingGraphicsContext context;
    {
        juce::Graphics g(context);
        look().drawLabel(g, label);
    }
    ASSERT_FALSE(context.glyphs.empty());
    // A label 24 high would get 12 from the look's own rule, so 9 can come only from the label's
    // font.
    EXPECT_FLOAT_EQ(context.glyphs.front().fontHeight, 9.0f);
    EXPECT_EQ(context.countLines(), 1);
}

TEST(PimseyLookText, LabelTextIsWhiteUnlessTheLabelSetsItsOwnColour)
{
    const auto glyphColour = [](juce::Label& label) {
        label.setSize(200, 24);
        RecordingGraphicsContext context;
        {
            juce::Graphics g(context);
            look().drawLabel(g, label);
        }
        // The text is drawn last, so the last fill is its colour. If nothing was recorded, a
        // default transparent colour is returned and the comparison fails without reading from an
        // empty list.
        return context.fills.empty() ? juce::Colour() : context.fills.back();
    };
    juce::Label plain("plain", "text");
    EXPECT_EQ(glyphColour(plain), look().textColour);
    juce::Label own("own", "text");
    own.setColour(juce::Label::textColourId, juce::Colours::black);
    EXPECT_EQ(glyphColour(own), juce::Colours::black);
}
