/*
 * Checks how a skin component's area, mask and frame are worked out from scale, settings and
 * value. Areas are scaled outwards to whole pixels, and those sizes then drive the mask cache,
 * which keeps one overlay and replaces it on a type change or a resize. Overlays are sampled by
 * alpha at a few telling points and also saved as pictures. The last test loads a skin from a
 * temporary folder and feeds its components values in and out of range.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Skin.h"
#include "SkinComp.h"
#include "SkinLoader.h"
#include "SkinMaskCache.h"
#include "look/SkinTestTools.h"

using namespace skintest;

namespace
{
// Only the alpha of a mask matters here, as it decides how much of the drawing shows through.
juce::uint8 alphaAt(const juce::Image& image, int x, int y)
{
    return image.getPixelAt(x, y).getAlpha();
}

// Saves a mask for a person to look at.
void savePicture(const juce::Image& image, const juce::String& name)
{
    auto folder = juce::File::getCurrentWorkingDirectory().getChildFile("pictures").getChildFile("skin");
    folder.createDirectory();
    auto file = folder.getChildFile(name + ".png");
    // A JUCE file stream appends to an existing file, so the old picture has to go first or the
    // new one would land behind it.
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
}
} // namespace

TEST(SkinCache, FrameAreasCoverTheScaledGraphicAreaInWholePixels)
{
    struct Row
    {
        juce::Rectangle<int> area;
        double scale;
        juce::Rectangle<int> expected;
    };
    // The left and top edges are rounded down and the right and bottom edges up; the size is what
    // lies between. For 10 to 25 at 1.5 the edges are 15 and 37.5, so the area runs from 15 to 38
    // and is 23 wide. An empty area at 1 with scale 2.5 runs from 2 to 3 and so becomes 1 px wide.
    const Row rows[] = {
        { { 10, 10, 15, 15 }, 1.5, { 15, 15, 23, 23 } },
        { { 10, 10, 15, 15 }, 1.0, { 10, 10, 15, 15 } },
        { { 10, 10, 15, 15 }, 0.2, { 2, 2, 3, 3 } },
        { { 3, 7, 11, 13 }, 0.5, { 1, 3, 6, 7 } },
        { { 3, 7, 11, 13 }, 5.0, { 15, 35, 55, 65 } },
        { { 0, 0, 900, 556 }, 0.788, { 0, 0, 710, 439 } },
        { { 1, 1, 0, 0 }, 2.5, { 2, 2, 1, 1 } },
        { { 0, 0, 0, 0 }, 3.0, { 0, 0, 0, 0 } },
        { { 16384, 16384, 16384, 16384 }, 5.0, { 81920, 81920, 81920, 81920 } },
    };
    SkinComp comp(nullptr);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.area.toString() + " at " + juce::String(row.scale));
        comp.graphicArea.setBounds(row.area);
        EXPECT_EQ(SkinMaskCache::getFrameArea(comp, row.scale), row.expected);
    }
}

TEST(SkinCache, MasksFollowTheViewSizeAndTheCompType)
{
    SkinComp comp(nullptr);
    comp.graphicArea.setBounds(0, 0, 40, 30);
    SkinMaskCache cache;
    // No mask has been made yet, and -1 matches no type that a mask would be made for here, so the
    // first update goes ahead.
    EXPECT_EQ(cache.getMaskType(), -1);

    // The first update always makes a mask; later updates only when the type changed.
    cache.updateFromComp(comp, { 0, 0, 40, 30 });
    EXPECT_EQ(cache.getMask().getBounds(), juce::Rectangle<int>(0, 0, 40, 30));
    EXPECT_EQ(cache.getMaskType(), 0);
    const auto first = cache.getMask();
    // Same type, new size: the mask stays at 40 x 30. A change of view size has to go through
    // resized instead.
    cache.updateFromComp(comp, { 0, 0, 80, 60 });
    EXPECT_EQ(cache.getMask().getBounds(), juce::Rectangle<int>(0, 0, 40, 30));

    for (const double scale : { 0.2, 0.5, 1.0, 1.5, 2.0, 3.7, 5.0 })
    {
        SCOPED_TRACE(scale);
        const auto area = SkinMaskCache::getFrameArea(comp, scale);
        // The mask starts at the origin whatever the component's place in the skin. At 0.2 it is 8
        // x 6, at 3.7 it is 148 x 111.
        cache.resized(comp, area.withZeroOrigin());
        EXPECT_EQ(cache.getMask().getBounds(), area.withZeroOrigin());
    }
    // A view of size 0 keeps its mask.
    const auto kept = cache.getMask().getBounds();
    cache.resized(comp, {});
    cache.resized(comp, { 0, 0, 0, 12 });
    EXPECT_EQ(cache.getMask().getBounds(), kept);

    juce::Image target(juce::Image::ARGB, 10, 10, true);
    juce::Graphics g(target);
    // The return value tells whether there was a mask to clip to, so a caller can tell a clipped
    // drawing from an unclipped one.
    EXPECT_TRUE(cache.clipToMask(g));
    SkinMaskCache empty;
    empty.updateFromComp(comp, {});
    EXPECT_FALSE(empty.getMask().isValid());
    EXPECT_FALSE(empty.clipToMask(g));
}

TEST(SkinCache, OverlaysHaveTheShapeOfTheirClip)
{
    juce::XmlElement e("comp");
    struct Row
    {
        int clip;
        double gradient;
        // Alpha at the centre, at the middle of the top edge and in a corner.
        int centre, edge, corner;
    };
    // Clip 1 empties the corner but keeps the middle of the top edge solid, as an ellipse filling
    // the area would. A gradient brings that edge down to 0 too. Clips 3 and -1 give a valid image
    // that is transparent at all three points.
    const Row rows[] = {
        { 0, 0.0, 255, 255, 255 },
        { 2, 0.0, 255, 255, 255 },
        { 1, 0.0, 255, 255, 0 },
        { 0, 0.5, 255, 0, 0 },
        { 1, 0.5, 255, 0, 0 },
        { 3, 0.0, 0, 0, 0 },
        { -1, 0.3, 0, 0, 0 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(juce::String(row.clip) + " " + juce::String(row.gradient));
        SkinComp comp(nullptr);
        // The element is reused, so both attributes are written for each row; otherwise a value
        // from the row before would carry over.
        e.setAttribute("clip", row.clip);
        e.setAttribute("gradient", row.gradient);
        comp.loadFromXml(e);
        const auto mask = comp.createOverlay({ 0, 0, 64, 48 });
        ASSERT_EQ(mask.getBounds(), juce::Rectangle<int>(0, 0, 64, 48));
        EXPECT_EQ(mask.getFormat(), juce::Image::ARGB);
        EXPECT_NEAR(alphaAt(mask, 32, 24), row.centre, 2);
        // The tolerance is wide because the curved edge of clip 1 covers this pixel only in part.
        EXPECT_NEAR(alphaAt(mask, 32, 0), row.edge, 40);
        EXPECT_NEAR(alphaAt(mask, 0, 0), row.corner, 12);
        // Soft edges fade: halfway into the rim the mask is neither solid nor gone.
        if (row.gradient > 0.0 && (row.clip == 0 || row.clip == 1))
        {
            const auto halfway = alphaAt(mask, 32, row.clip == 1 ? 3 : 6);
            EXPECT_GT(halfway, 20);
            EXPECT_LT(halfway, 235);
        }
        savePicture(mask, "mask-clip" + juce::String(row.clip) + "-gradient" + juce::String(row.gradient));
    }

    SkinComp comp(nullptr);
    // Empty, one side zero, one side negative, one very long side, and 81 million pixels from two
    // shorter sides. Each gives an invalid image.
    for (const auto size : { juce::Rectangle<int>(), juce::Rectangle<int>(0, 0, 0, 10), juce::Rectangle<int>(0, 0, 10, -3),
                             juce::Rectangle<int>(0, 0, 16385, 2), juce::Rectangle<int>(0, 0, 9000, 9000) })
        EXPECT_FALSE(comp.createOverlay(size).isValid()) << size.toString();
}

TEST(SkinCache, TheFrameShownIsAFrameTheStripHolds)
{
    TemporaryFolder temp;
    const auto folder = temp.makeFolder("s");
    // A strip of 4 frames of 10 x 10, though the file claims 11 (start 0, end 10).
    writePicture(folder.getChildFile("k.jpg"), 10, 40);
    writePicture(folder.getChildFile("sw.jpg"), 10, 20);
    const auto file = writeSkinFile(folder, "<skin bounds=\"0 0 10 10\"><comps>"
                                            "<c id=\"k\" graphicarea=\"0 0 10 10\" type=\"1\" end=\"10\"/>"
                                            "<c id=\"sw\" graphicarea=\"0 0 10 10\" type=\"2\" start=\"0\" end=\"1\"/>"
                                            "<c id=\"none\" graphicarea=\"0 0 10 10\" end=\"10\"/></comps></skin>");
    Skin skin;
    ASSERT_TRUE(skin.loadFromFile(file));
    // Has to come before the frames are counted, as the count is taken from the loaded picture.
    finishLoading(skin);
    auto* knob = skin.findComp("k");
    auto* sw = skin.findComp("sw");
    auto* none = skin.findComp("none");
    // The picture is 40 high with frames of 10, so it holds 4, whatever the end attribute says.
    EXPECT_EQ(knob->getNumFramesInImage(), 4);

    struct Row
    {
        double value;
        int knobFrame, switchFrame;
    };
    // The knob scales by its claimed end of 10 and then stops at the last real frame: 0.25 gives
    // 2.5 and frame 2, while 0.55 gives 5.5 and frame 3. Below zero and NaN give frame 0. The
    // switch shows frame 1 for anything but 0, NaN and negative values included.
    const Row rows[] = {
        { 0.0, 0, 0 }, { 0.1, 1, 1 }, { 0.25, 2, 1 }, { 0.55, 3, 1 }, { 1.0, 3, 1 },
        { -0.5, 0, 1 }, { 7.0, 3, 1 }, { std::nan(""), 0, 1 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.value);
        knob->setValue(row.value);
        sw->setValue(row.value);
        none->setValue(row.value);
        EXPECT_EQ(knob->getFrameIndex(), row.knobFrame);
        EXPECT_EQ(sw->getFrameIndex(), row.switchFrame);
        // Without a picture there are no frames to choose from, and the index stays 0 for each
        // value.
        EXPECT_EQ(none->getFrameIndex(), 0);
    }
    // Frames are stacked downwards, so frame 3 starts at 3 * 10 = 30 and ends at the bottom of the
    // strip.
    EXPECT_EQ(knob->getFrameSourceArea(3), juce::Rectangle<int>(0, 30, 10, 10));
}
