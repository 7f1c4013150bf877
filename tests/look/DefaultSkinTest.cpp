/*
 * Checks the default skin in the ZOLT folder beside the test executable, first as files and then
 * through the running product. The file tests parse skin.zoltskin, decode its JPEG strips and
 * compare them with the table in expectedComps; the label and section tests query
 * DefaultSkinLayout directly. The ShippedProduct tests point ZOLT_DATA_DIR at the same folder,
 * create the plugin and use the skin it loaded. They wait for the skin's loader thread before they
 * touch its images or frames.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <map>

#include "support/TemporaryDataFolders.h"
#include "support/TestPictures.h"
#include "DefaultSkinFonts.h"
#include "DefaultSkinLayout.h"
#include "Brevalto.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "SkinComp.h"
#include "Parameter.h"
#include "SkinLoader.h"
#include "SkinMaskCache.h"
#include "SkinPicture.h"
#include "ZOLTSkin.h"

// The function through which a JUCE plugin creates its processor; the caller owns the result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

// The default skin as the build draws it next to the tests, checked against the format and read the way
// the product reads it.
namespace
{
juce::File shippedData()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getParentDirectory().getChildFile("ZOLT");
}

juce::File skinFolder()
{
    return shippedData().getChildFile("Halvork").getChildFile("skins").getChildFile("default");
}

struct Expected
{
    // The type and clip attributes as written in the skin file, and the number of frames in the
    // strip, which is end - start + 1.
    int type, clip, frames;
};

// Every comp the product binds, by the element's parameter names.
const std::map<juce::String, Expected>& expectedComps()
{
    // One static map, returned by reference, so an iterator from one call can be compared with
    // end() from another.
    static const std::map<juce::String, Expected> comps {
        { "threshold", { 1, 1, 64 } }, { "ratio", { 1, 1, 64 } },      { "attack", { 1, 1, 64 } },
        { "release", { 1, 1, 64 } },   { "makeup", { 1, 1, 64 } },     { "mix", { 1, 1, 64 } },
        { "knee", { 1, 1, 64 } },      { "link", { 1, 1, 64 } },       { "highpass", { 1, 1, 64 } },
        { "revision", { 1, 1, 4 } },   { "ms", { 2, 0, 2 } },          { "ecoMode", { 2, 0, 2 } },
        { "externalSC", { 2, 0, 2 } }, { "input1", { 0, 0, 51 } },     { "input2", { 0, 0, 51 } },
        { "reduction1", { 0, 0, 25 } }, { "reduction2", { 0, 0, 25 } },
    };
    return comps;
}

std::unique_ptr<juce::XmlElement> readSkinFile()
{
    return juce::XmlDocument::parse(skinFolder().getChildFile("skin.zoltskin"));
}

juce::Image decode(const juce::String& name)
{
    return juce::ImageFileFormat::loadFrom(skinFolder().getChildFile(name));
}

juce::Rectangle<int> areaOf(const juce::XmlElement& comp)
{
    return juce::Rectangle<int>::fromString(comp.getStringAttribute("graphicarea"));
}

// The skin file and the product are also checked against the literal 900 by 556, so a change of
// panel size has to be made in those tests too.
const juce::Rectangle<int> panel { 0, 0, DefaultSkinLayout::width, DefaultSkinLayout::height };

// Whether the control's picture covers part of the area: a round control (its mask the area's ellipse) only
// within its circle, so printing may use the corners.
bool covers(const DefaultSkinControl& c, juce::Rectangle<float> area)
{
    const auto box = c.area.toFloat();
    if (c.getClip() != 1)
        return box.intersects(area);
    const auto centre = box.getCentre();
    // The point of the area closest to the centre, or the centre itself if it lies inside. For a
    // 40 by 40 knob at 0, 0 and an area of 5 by 5 in its corner, this is (5, 5), about 21.2 from
    // the centre. That is beyond the radius of 20, so the corner is free although the boxes
    // intersect.
    const auto nearest = juce::Point<float>(juce::jlimit(area.getX(), area.getRight(), centre.x),
                                            juce::jlimit(area.getY(), area.getBottom(), centre.y));
    return nearest.getDistanceFrom(centre) < box.getWidth() * 0.5f;
}
} // namespace

TEST(DefaultSkin, FilesFollowTheSkinFormat)
{
    const auto root = readSkinFile();
    ASSERT_NE(root, nullptr) << skinFolder().getFullPathName();
    EXPECT_EQ(root->getStringAttribute("bounds"), "0 0 900 556");
    EXPECT_EQ(root->getDoubleAttribute("screenRatio"), 0.5);
    EXPECT_EQ(root->getStringAttribute("name"), "default");

    const auto background = decode("background.jpg");
    ASSERT_TRUE(background.isValid());
    EXPECT_EQ(background.getBounds(), panel);

    auto* comps = root->getChildByName("comps");
    ASSERT_NE(comps, nullptr);
    std::map<juce::String, int> seen;
    for (auto* comp : comps->getChildIterator())
    {
        const auto id = comp->getStringAttribute("id");
        SCOPED_TRACE(id.toStdString());
        // Counted so that the loop after this one finds both a duplicate and a missing comp.
        ++seen[id];
        const auto expected = expectedComps().find(id);
        // An assertion, not an expectation, because the entry is dereferenced below.
        ASSERT_NE(expected, expectedComps().end()) << "a comp no parameter takes";
        // The default of -1 makes a missing attribute fail; 0 would pass for the meters, whose
        // type is 0.
        EXPECT_EQ(comp->getIntAttribute("type", -1), expected->second.type);
        EXPECT_EQ(comp->getIntAttribute("clip", -1), expected->second.clip);
        const int start = comp->getIntAttribute("start", -1), end = comp->getIntAttribute("end", -1);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end - start + 1, expected->second.frames);
        EXPECT_TRUE(comp->getStringAttribute("title").trim().isNotEmpty());
        EXPECT_TRUE(comp->getStringAttribute("help").trim().isNotEmpty());
        // The default is true, so the attribute has to be present and false.
        EXPECT_FALSE(comp->getBoolAttribute("usecontrollarea", true));

        const auto area = areaOf(*comp);
        EXPECT_FALSE(area.isEmpty());
        EXPECT_TRUE(panel.contains(area)) << area.toString();
        // Knobs are round: their mask is the area's ellipse.
        if (expected->second.clip == 1)
            EXPECT_EQ(area.getWidth(), area.getHeight());

        const auto strip = decode(id + ".jpg");
        ASSERT_TRUE(strip.isValid());
        EXPECT_EQ(strip.getWidth(), area.getWidth());
        // Frames are stacked from top to bottom, each as high as the comp's area: 64 frames of 50
        // pixels would need a strip 3200 high.
        EXPECT_EQ(strip.getHeight(), area.getHeight() * (end - start + 1));
        EXPECT_TRUE(SkinPicture::isAllowedSize(strip.getWidth(), strip.getHeight()));
    }
    // Indexing creates a count of 0 for an id that was not seen, which then fails.
    for (auto& [id, expected] : expectedComps())
        EXPECT_EQ(seen[id], 1) << id;
    EXPECT_EQ(seen.count("inputGain"), 0u);
}

// A strip whose frames repeat would leave a control frozen for part of its range.
TEST(DefaultSkin, EveryFrameDiffersFromTheOneBefore)
{
    const auto root = readSkinFile();
    ASSERT_NE(root, nullptr);
    for (auto* comp : root->getChildByName("comps")->getChildIterator())
    {
        const auto id = comp->getStringAttribute("id");
        const auto area = areaOf(*comp);
        const auto strip = decode(id + ".jpg");
        ASSERT_TRUE(strip.isValid()) << id;
        const juce::Image::BitmapData pixels(strip, juce::Image::BitmapData::readOnly);
        // Starts at 1 because each frame is compared with its predecessor: the four frames of
        // "revision" give three comparisons.
        for (int f = 1; f * area.getHeight() < strip.getHeight(); ++f)
        {
            bool differs = false;
            for (int y = 0; y < area.getHeight(); ++y)
                for (int x = 0; x < area.getWidth(); ++x)
                {
                    const auto a = pixels.getPixelColour(x, f * area.getHeight() + y);
                    const auto b = pixels.getPixelColour(x, (f - 1) * area.getHeight() + y);
                    // One pixel whose brightness changes by more than 0.1 is enough. JPEG is
                    // lossy, so plain inequality could be met by compression noise between two
                    // frames drawn alike.
                    differs = differs || std::abs(a.getBrightness() - b.getBrightness()) > 0.1f;
                }
            EXPECT_TRUE(differs) << id << " frame " << f;
        }
    }
}

TEST(DefaultSkin, NoTwoControlAreasOverlap)
{
    const auto root = readSkinFile();
    ASSERT_NE(root, nullptr);
    juce::Array<juce::XmlElement*> comps;
    for (auto* comp : root->getChildByName("comps")->getChildIterator())
        comps.add(comp);
    // Starting j after i takes each pair once and never compares a comp with itself. Areas that
    // merely share an edge do not intersect.
    for (int i = 0; i < comps.size(); ++i)
        for (int j = i + 1; j < comps.size(); ++j)
            EXPECT_FALSE(areaOf(*comps[i]).intersects(areaOf(*comps[j])))
                << comps[i]->getStringAttribute("id") << " and " << comps[j]->getStringAttribute("id");
}

TEST(DefaultSkin, EveryLabelIsLegibleAndFree)
{
    const DefaultSkinFonts fonts(DefaultSkinFonts::getDefaultFolder());
    ASSERT_FALSE(fonts.failed()) << fonts.getError();
    const DefaultSkinLayout layout;
    const auto labels = layout.getLabels(fonts);
    // Keeps the checks below from passing on an empty or nearly empty list.
    ASSERT_GT(labels.size(), 60u);

    for (size_t i = 0; i < labels.size(); ++i)
    {
        const auto& l = labels[i];
        SCOPED_TRACE(l.text.toStdString());
        EXPECT_TRUE(l.text.isNotEmpty());
        EXPECT_GE(l.height, 10.0f);
        EXPECT_TRUE(panel.toFloat().contains(l.area)) << l.area.toString();
        // The text fits its area in the font it is set in.
        const auto font = fonts.get(l.height, l.bold, l.tracking);
        // Measured with the label's own height, weight and tracking, since each of them can change
        // the width.
        EXPECT_LE(font.getStringWidthFloat(l.text), l.area.getWidth());
        EXPECT_GE(l.area.getHeight(), l.height);

        for (auto& c : layout.getControls())
        {
            // A label that names a control is printed on it and must lie wholly inside; for other
            // controls it must stay clear of the picture, which for round ones leaves the corners
            // usable.
            if (l.control == c.id)
                EXPECT_TRUE(c.area.toFloat().contains(l.area)) << "printed on " << c.id;
            else
                EXPECT_FALSE(covers(c, l.area)) << "hidden under " << c.id;
        }
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(l.area.intersects(labels[j].area)) << "runs into " << labels[j].text;
    }
}

TEST(DefaultSkin, EveryControlHasItsLabelledSection)
{
    const DefaultSkinLayout layout;
    for (auto& c : layout.getControls())
    {
        int holders = 0;
        for (auto& s : layout.getSections())
            holders += s.area.contains(c.area) ? 1 : 0;
        // A control that sticks out of its section counts 0, and one inside two overlapping
        // sections counts 2; both fail.
        EXPECT_EQ(holders, 1) << c.id;
    }
    juce::StringArray titles;
    for (auto& s : layout.getSections())
        titles.add(s.title);
    // This fixes the order of the sections as well as their titles.
    EXPECT_EQ(titles.joinIntoString(","), "INPUT,SATURATION,COMPRESSOR,SIDE CHAIN,OUTPUT");
}

namespace
{
struct ShippedProduct : ::testing::Test
{
    ShippedProduct()
    {
        // Set before the plugin is created, so that whatever reads the variable during
        // construction sees the shipped folder. The members are initialised before this body runs,
        // so the temporary folders already exist.
        setenv("ZOLT_DATA_DIR", shippedData().getFullPathName().toRawUTF8(), 1);
        std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
        frame.reset(dynamic_cast<MultiFxFrame*>(processor.get()));
        // Ownership passes to frame only when the cast succeeded. Otherwise processor deletes the
        // object, frame stays null and product() returns null, which each test asserts against
        // first.
        if (frame != nullptr)
            processor.release();
    }

    MultiFxProduct* product() const { return frame != nullptr ? frame->getMultiFxProduct() : nullptr; }

    // Declared before frame, so it is destroyed after it and the folders outlast the product.
    TemporaryDataFolders folders;
    std::unique_ptr<MultiFxFrame> frame;
};
} // namespace

TEST_F(ShippedProduct, LoadsTheDefaultSkinAndEveryCompFindsItsParameter)
{
    ASSERT_NE(product(), nullptr);
    auto& skin = product()->getSkin();
    EXPECT_EQ(skin.getFile(), skinFolder().getChildFile("skin.zoltskin"));
    EXPECT_EQ(skin.getWidth(), 900);
    EXPECT_EQ(skin.getHeight(), 556);
    // The images are loaded on another thread; -1 waits for it without a time limit.
    skin.getLoader().waitForThreadToExit(-1);
    EXPECT_EQ(skin.getLoader().getProgress(), 1.0);
    EXPECT_EQ(skin.getBackgroundImage().getBounds(), panel);

    std::map<juce::String, Parameter*> parameters;
    for (auto* p : product()->getElement()->getParameters())
        parameters[p->getName()] = p;
    // With equal counts, and each comp below matching a parameter by name, no comp can be left
    // over unnoticed.
    ASSERT_EQ(skin.getNumComps(), (int) expectedComps().size());
    for (int i = 0; i < skin.getNumComps(); ++i)
    {
        auto* comp = skin.getComp(i);
        SCOPED_TRACE(comp->getName().toStdString());
        EXPECT_EQ(parameters.count(comp->getName()), 1u) << "no parameter of that name";
        // Finding the same comp again also shows that names are unique: of two comps sharing a
        // name, the lookup could return just one.
        EXPECT_EQ(skin.findComp(comp->getName()), comp);
        // The span is the distance from first to last frame, so frames 0 to 63 have a span of 63
        // and need 64 frames in the image.
        EXPECT_EQ(comp->getNumFramesInImage(), comp->getFrameSpan() + 1);
    }
    // Every parameter a musician sets has its control, but the input gain, which nothing applies.
    for (auto& [name, p] : parameters)
        if (! p->isDisplayOnly() && name != "inputGain")
            EXPECT_NE(skin.findComp(name), nullptr) << name;
    EXPECT_EQ(skin.findComp("inputGain"), nullptr);
}

// The panel as the skin views draw it: the background scaled into the panel, each comp's frame for its
// value, scaled into its frame area through its mask.
TEST_F(ShippedProduct, PicturesAtThreeScalesAndThreeValues)
{
    ASSERT_NE(product(), nullptr);
    auto& skin = product()->getSkin();
    skin.getLoader().waitForThreadToExit(-1);
    // Three scales by three values give nine pictures.
    for (double scale : { 0.5, 1.0, 2.0 })
        for (auto [value, name] : { std::pair<double, const char*> { 0.0, "min" }, { 0.5, "mid" }, { 1.0, "max" } })
        {
            const auto size = BoundsDriver::scaleOutwards(panel, scale);
            juce::Image picture(juce::Image::RGB, size.getWidth(), size.getHeight(), true);
            {
                // The inner block ends the Graphics before the picture is saved, so all drawing
                // has reached the image.
                juce::Graphics g(picture);
                g.drawImage(skin.getBackgroundImage(), size.toFloat());
                for (int i = skin.getNumComps(); --i >= 0;)
                {
                    auto* comp = skin.getComp(i);
                    // The value has to be set before getFrameIndex is asked below, since it
                    // decides which frame is drawn.
                    comp->setValue(value);
                    const auto area = SkinMaskCache::getFrameArea(*comp, scale);
                    SkinMaskCache mask;
                    // The mask is built at origin 0, 0 because the drawing origin is moved to the
                    // comp's area before clipping.
                    mask.resized(*comp, area.withZeroOrigin());
                    // Restores origin and clip after each comp; without it the offsets would add
                    // up and later comps would be clipped by earlier masks.
                    juce::Graphics::ScopedSaveState state(g);
                    g.setOrigin(area.getPosition());
                    ASSERT_TRUE(mask.clipToMask(g));
                    const auto frame = comp->getFrameSourceArea(comp->getFrameIndex());
                    g.drawImage(comp->getImage(), 0, 0, area.getWidth(), area.getHeight(), frame.getX(), frame.getY(),
                                frame.getWidth(), frame.getHeight());
                }
            }
            // Name and scale are both in the file name, as in panel-min-x0.5, so no picture
            // overwrites another.
            const auto file = saveTestPicture(picture, "defaultskin", juce::String("panel-") + name + "-x" + juce::String(scale));
            EXPECT_TRUE(file.existsAsFile());
        }
}

// The gain-reduction meters light from half a decibel of reduction on (bus glue) and their scale reads from
// 0 at the top; each printed reduction sits where the meter's lit segments end for that reduction.
TEST_F(ShippedProduct, TheReductionMetersLightFromHalfADecibelAndTheirScaleReadsFromZero)
{
    ASSERT_NE(product(), nullptr);
    auto* strip = dynamic_cast<Brevalto*>(product()->getElement());
    ASSERT_NE(strip, nullptr);
    auto& skin = product()->getSkin();
    skin.getLoader().waitForThreadToExit(-1);
    // The layout that prints the scale and the product that drives the meter each have their own
    // constant; if they drift apart, the printed numbers no longer match the segments.
    EXPECT_EQ(DefaultSkinLayout::reductionFloor, Brevalto::reductionMeterFloor);

    // The meter's reading for a steady reduction, as the audio raises its cell before every tick.
    auto litSegments = [&](double reductionDb) {
        // Calls the timer's callback directly instead of waiting for real ticks. The 400 rounds
        // let the reading settle from whatever the previous call left, as when 0.3 is measured
        // after 0.5.
        for (int tick = 0; tick < 400; ++tick)
        {
            strip->getReductionMeter().getPeakCell().set(StereoFrame(reductionDb));
            strip->getReductionMeter().timerCallback();
        }
        std::vector<int> frames;
        for (auto* id : { "reduction1", "reduction2" })
            frames.push_back(skin.findComp(id)->getFrameIndex());
        // Both channels get the same reduction, so the two meters must show the same frame. Its
        // index is taken as the number of lit segments.
        EXPECT_EQ(frames[0], frames[1]);
        return frames[0];
    };
    EXPECT_EQ(litSegments(0.0), 0) << "no reduction, nothing lit";
    EXPECT_GE(litSegments(0.5), 1) << "half a decibel lights the first segment";
    EXPECT_GE(litSegments(0.3), 1);

    const DefaultSkinFonts fonts(DefaultSkinFonts::getDefaultFolder());
    ASSERT_FALSE(fonts.failed()) << fonts.getError();
    const DefaultSkinLayout layout;
    const auto* meter = layout.findControl("reduction2");
    ASSERT_NE(meter, nullptr);
    const auto bars = meter->area.toFloat();
    // The height of one segment, used both to find where the lit part ends and as the tolerance.
    const float pitch = bars.getHeight() / (float) meter->segments;
    std::vector<juce::String> printed;
    // Picks the scale between the two meters, right of reduction2 and left of reduction1. Passing
    // the bars' own centre as x leaves just the height to decide, and the extra 8 pixels admit
    // labels centred on or slightly beyond the ends of the bars.
    for (const auto& l : layout.getLabels(fonts))
        if (l.role == DefaultSkinLabel::Role::scale && bars.expanded(0.0f, 8.0f).contains(bars.getCentreX(), l.area.getCentreY())
            && l.area.getCentreX() > bars.getRight()
            && l.area.getCentreX() < layout.findControl("reduction1")->area.getX())
        {
            printed.push_back(l.text);
            const double reduction = l.text.getDoubleValue();
            // Segments light from the top down: with bars starting at 100 and a pitch of 8, three
            // lit segments end at 124, and the label's centre must lie within 8 of that.
            const float shownTo = bars.getY() + (float) litSegments(reduction) * pitch;
            EXPECT_NEAR(l.area.getCentreY(), shownTo, pitch) << l.text << " dB, " << litSegments(reduction) << " lit";
        }
    // Without a match the loop would have checked nothing, and front() below needs an element.
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), juce::String("0")) << "the scale reads from 0";
    EXPECT_NE(std::find(printed.begin(), printed.end(), "0.5"), printed.end());
}
