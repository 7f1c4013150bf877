#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Skin.h"
#include "SkinComp.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "SkinPicture.h"
#include "look/SkinTestTools.h"

using namespace skintest;

namespace
{
// Texts a hostile or broken skin file might hold where numbers, rectangles, names or flags belong.
juce::String randomText(juce::Random& r)
{
    static const char* const pieces[] = {
        "0", "1", "-1", "2", "3", "7", "64", "255", "16384", "16385", "99999999999999999999", "-2147483648",
        "nan", "inf", "-inf", "1e300", "-1e-300", "0.5", "0.0001", "", " ", ",", ";", "\t", "abc", "..", "../x",
        "/etc/passwd", "a/b", "a\\b", "~", "\xc3\xa9", "10 20 30 40", "0,0,900,556", "10;;20", "5, 6, 7, 8",
        "-5 -5 -5 -5", "1 1 1e9 1", "true", "false", "0 0 16384 16384", "0 0 8000 8000", "100 62 16384 9000",
    };
    juce::String text;
    const int count = r.nextInt(4);
    for (int i = 0; i < count; ++i)
        text << pieces[r.nextInt((int) (sizeof(pieces) / sizeof(pieces[0])))] << (r.nextBool() ? " " : "");
    return text;
}

// A picture file: a good PNG, JPEG or GIF (JUCE writes no GIF: a small one by hand), or one damaged in a
// random way.
void writeRandomPicture(juce::Random& r, const juce::File& file)
{
    juce::MemoryBlock data;
    if (r.nextInt(4) == 0)
    {
        static const unsigned char gif[] = { 'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, 0xff, 0x80, 0x00,
                                             0x00, 0x40, 0xff, 0x2c, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2, 3, 0x44, 0x34,
                                             0x05, 0, 0x3b };
        data.append(gif, sizeof(gif));
        file.replaceWithData(data.getData(), data.getSize());
    }
    else
    {
        const int w = 1 + r.nextInt(48), h = 1 + r.nextInt(96);
        writePicture(file, w, h, r.nextBool(), juce::Colour((juce::uint32) r.nextInt()));
        file.loadFileAsData(data);
    }
    switch (r.nextInt(6))
    {
        case 0: // as written
            return;
        case 1: // cut short
            data.setSize((size_t) r.nextInt((int) data.getSize() + 1));
            break;
        case 2: // bytes changed anywhere, the header included
            for (int i = 0; i < 1 + r.nextInt(16); ++i)
                static_cast<juce::uint8*>(data.getData())[r.nextInt((int) data.getSize())] = (juce::uint8) r.nextInt(256);
            break;
        case 3: // random bytes
            data.setSize((size_t) r.nextInt(512));
            for (size_t i = 0; i < data.getSize(); ++i)
                static_cast<juce::uint8*>(data.getData())[i] = (juce::uint8) r.nextInt(256);
            break;
        case 4: // no file
            file.deleteFile();
            return;
        default: // a folder in its place
            file.deleteFile();
            file.createDirectory();
            return;
    }
    file.replaceWithData(data.getData(), data.getSize());
}

juce::XmlElement randomSkin(juce::Random& r, juce::StringArray& ids)
{
    static const char* const rootAttributes[] = { "name", "screenRatio", "bounds", "other" };
    static const char* const compAttributes[] = { "id", "graphicarea", "controllarea", "usecontrollarea",
                                                  "interpolation", "sensitivity", "type", "clip", "gradient",
                                                  "start", "end", "title", "help", "parameterIndex" };
    juce::XmlElement root(r.nextBool() ? "skin" : "x");
    for (auto* a : rootAttributes)
        if (r.nextInt(4) != 0)
            root.setAttribute(a, randomText(r));
    if (r.nextInt(8) == 0)
        return root;
    auto* comps = root.createNewChildElement("comps");
    // Now and then thousands of comps, more than a skin may hold.
    const int n = r.nextInt(25) == 0 ? 1000 + r.nextInt(4 * Skin::maximumComps) : r.nextInt(7);
    for (int i = 0; i < n; ++i)
    {
        auto* c = comps->createNewChildElement(r.nextBool() ? "comp" : "c");
        for (auto* a : compAttributes)
            if (r.nextInt(3) != 0)
                c->setAttribute(a, randomText(r));
        // Mostly plain ids, so that most comps find a picture.
        if (r.nextInt(3) != 0)
            c->setAttribute("id", "c" + juce::String(r.nextInt(4)));
        ids.addIfNotAlreadyThere(c->getStringAttribute("id"));
    }
    return root;
}
} // namespace

TEST(SkinFuzz, RandomSkinFilesAndPicturesLoadSafely)
{
    constexpr int iterations = 300;
    juce::Random r(20261231);
    TemporaryFolder temp;
    Skin skin;

    for (int iteration = 0; iteration < iterations; ++iteration)
    {
        SCOPED_TRACE(iteration);
        // A folder per iteration: JUCE's image cache keeps pictures by file.
        const auto folder = temp.makeFolder("s" + juce::String(iteration));
        juce::StringArray ids;
        const auto root = randomSkin(r, ids);
        writeRandomPicture(r, folder.getChildFile("background.jpg"));
        for (const auto& id : ids)
            if (SkinPicture::findInside(folder, id + ".jpg") != juce::File())
                writeRandomPicture(r, folder.getChildFile(id + ".jpg"));

        auto text = root.toString();
        if (r.nextInt(10) == 0) // an unparsable file leaves the skin as it was
            text = text.substring(0, r.nextInt(text.length()));
        const auto file = writeSkinFile(folder, text);

        const int compsBefore = skin.getNumComps();
        const auto fileBefore = skin.getSkinFile();
        const bool loaded = skin.loadFromFile(file);
        if (! loaded)
        {
            EXPECT_EQ(skin.getNumComps(), compsBefore);
            EXPECT_EQ(skin.getSkinFile(), fileBefore);
        }
        // Sometimes a new load or a deletion comes while the loader runs.
        if (r.nextInt(5) == 0)
            continue;
        finishLoading(skin);
        if (! loaded && fileBefore == juce::File())
            continue;

        EXPECT_EQ(skin.getLoader().getProgress(), 1.0);
        // Below the smallest scale only where the skin would not fit the screen at it.
        EXPECT_GE(skin.getScale(), juce::jmin(Skin::minimumScale, skin.getLargestScale()));
        EXPECT_LE(skin.getScale(), skin.getLargestScale());
        EXPECT_LE(skin.getScale(), Skin::maximumScale);
        const auto& background = skin.getBackgroundImage();
        EXPECT_LE(background.getWidth(), SkinPicture::maximumSide);

        for (int i = 0; i < skin.getNumComps(); ++i)
        {
            auto* comp = skin.getComp(i);
            const auto area = comp->graphicArea.getBounds();
            EXPECT_GE(area.getX(), 0);
            EXPECT_LE(area.getRight(), 2 * BoundsDriver::maximumCoordinate);
            EXPECT_GE(comp->getFrameSpan(), 0);
            EXPECT_LE(comp->getFrameRange().second, BoundsDriver::maximumCoordinate);
            EXPECT_GE(comp->getSensitivity(), 1);

            comp->setValue(r.nextDouble() * 3.0 - 1.0);
            const int frame = comp->getFrameIndex();
            EXPECT_GE(frame, 0);
            EXPECT_LE(frame, juce::jmax(0, comp->getNumFramesInImage() - 1));
        }

        // Shown as the editor shows it: every comp's view at its full size, as large as the skin makes it.
        {
            SkinGUI panel(&skin, r.nextBool() ? -1.0 : r.nextDouble() * 1e3);
            EXPECT_EQ(panel.getNumCompViews(), skin.getNumComps());
            EXPECT_LE(panel.getWidth(), Skin::maximumPanelSide);
            EXPECT_LE(panel.getHeight(), Skin::maximumPanelSide);
            for (int i = 0; i < panel.getNumCompViews(); ++i)
            {
                const auto* view = panel.getCompView(i);
                const auto& cache = view->getMaskCache();
                EXPECT_TRUE(cache.getMaskArea().isEmpty() || view->getVisiblePart().contains(cache.getMaskArea()));
                EXPECT_EQ(cache.getMask().getBounds(), cache.getMaskArea().withZeroOrigin());
                if (view->isBuffered())
                    EXPECT_EQ(view->getVisiblePart(), view->getLocalBounds());
            }
            if (! panel.getLocalBounds().isEmpty())
                EXPECT_TRUE(panel.createComponentSnapshot(panel.getLocalBounds()).isValid());
            const auto& budget = *skin.getMemoryBudget();
            EXPECT_LE(budget.getBytesInUse(), budget.getLimit());
            EXPECT_LE(budget.getPeakBytes(), budget.getLimit());
        }
        skin.setScale(r.nextDouble() * 6.0 - 0.5, r.nextBool());
        juce::ImageCache::releaseUnusedImages();
    }
}
