#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <chrono>

#include "Skin.h"
#include "SkinComp.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "SkinMemoryBudget.h"
#include "look/SkinTestTools.h"

using namespace skintest;

namespace
{
juce::Rectangle<int> screenUserArea()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? display->userArea : juce::Rectangle<int>(Skin::maximumPanelSide, Skin::maximumPanelSide);
}

// What a panel's views hold under the skin's budget: their masks and their buffers.
juce::int64 viewBytes(const SkinGUI& panel)
{
    juce::int64 bytes = 0;
    for (int i = 0; i < panel.getNumCompViews(); ++i)
    {
        const auto* view = panel.getCompView(i);
        const auto& mask = view->getMaskCache().getMask();
        bytes += SkinMemoryBudget::bytesFor(mask.getWidth(), mask.getHeight());
        if (view->isBuffered())
            bytes += SkinMemoryBudget::bytesFor(view->getWidth(), view->getHeight());
    }
    return bytes;
}

// Skin files of every shape that has hurt the program: huge areas with and without pictures, a huge base
// size and screen share, a huge stored scale, many comps. Each is loaded and shown at full size.
struct HostileSkin
{
    const char* name;
    juce::String xml;
    double scale; // what the panel is asked for (-1: the skin's own, fitted to the screen)
    // Picture files written into the skin's folder: id, width, height (PNG, one colour).
    std::vector<std::tuple<juce::String, int, int>> pictures;
};

juce::String manyComps(int count)
{
    juce::String comps;
    comps.preallocateBytes((size_t) count * 4 + 64);
    for (int i = 0; i < count; ++i)
        comps << "<c/>";
    return "<skin bounds=\"0 0 100 62\"><comps>" + comps + "</comps></skin>";
}

void writeHugePicture(const juce::File& file, int width, int height)
{
    static juce::MemoryBlock written;
    static juce::Point<int> writtenSize;
    // Encoding a picture of 64 million pixels takes a while: one encoding serves every file of that size.
    if (writtenSize != juce::Point<int>(width, height))
    {
        juce::Image image(juce::Image::RGB, width, height, true);
        juce::MemoryOutputStream out(written, false);
        juce::PNGImageFormat().writeImageToStream(image, out);
        writtenSize = { width, height };
    }
    file.replaceWithData(written.getData(), written.getSize());
}
} // namespace

TEST(SkinHostile, EveryHostileSkinLoadsWithinItsBudgetAndTheScreen)
{
    const HostileSkin rows[] = {
        { "an elliptical knob of 16384 a side on a small base, fitted to the screen",
          "<s bounds=\"0 0 100 62\"><comps><c type=\"1\" clip=\"1\" graphicarea=\"0 0 16384 16384\"/></comps></s>", -1.0, {} },
        { "the same at the largest scale asked for",
          "<s bounds=\"0 0 100 62\"><comps><c type=\"1\" clip=\"1\" graphicarea=\"0 0 16384 16384\"/></comps></s>", 5.0, {} },
        { "six comps of 8000 a side without pictures",
          "<s bounds=\"0 0 100 62\"><comps><c type=\"1\" graphicarea=\"0 0 8000 8000\"/><c type=\"2\" clip=\"1\" graphicarea=\"0 0 8000 8000\"/>"
          "<c clip=\"2\" gradient=\"0.5\" graphicarea=\"0 0 8000 8000\"/><c type=\"1\" clip=\"1\" gradient=\"0.3\" graphicarea=\"0 0 8000 8000\"/>"
          "<c graphicarea=\"0 0 8000 8000\"/><c type=\"1\" graphicarea=\"0 0 8000 8000\"/></comps></s>", 1.0, {} },
        { "a base of 16384 a side with a screen share of 1e9",
          "<s screenRatio=\"1e9\" bounds=\"0 0 16384 16384\"><comps><c type=\"1\" graphicarea=\"0 0 16384 16384\"/></comps></s>", -1.0, {} },
        { "a stored scale of 1e9", "<s bounds=\"0 0 900 556\"><comps><c type=\"1\" graphicarea=\"10 10 80 80\"/></comps></s>", 1e9, {} },
        { "five strips of 8192 x 8192 pixels",
          "<s bounds=\"0 0 100 62\"><comps><c id=\"a\" type=\"1\" graphicarea=\"0 0 8192 8\"/><c id=\"b\" type=\"1\" graphicarea=\"0 0 8192 8\"/>"
          "<c id=\"c\" graphicarea=\"0 0 8192 8\"/><c id=\"d\" graphicarea=\"0 0 8192 8\"/><c id=\"e\" graphicarea=\"0 0 8192 8\"/></comps></s>",
          -1.0, { { "a", 8192, 8192 }, { "b", 8192, 8192 }, { "c", 8192, 8192 }, { "d", 8192, 8192 }, { "e", 8192, 8192 } } },
        { "128,000 comps", manyComps(128000), -1.0, {} },
    };

    const auto userArea = screenUserArea();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        TemporaryFolder temp;
        const auto folder = temp.makeFolder("hostile");
        for (const auto& [id, w, h] : row.pictures)
            writeHugePicture(folder.getChildFile(id + ".jpg"), w, h);
        Skin skin;
        ASSERT_TRUE(skin.loadFromFile(writeSkinFile(folder, row.xml)));
        finishLoading(skin);
        const auto& budget = *skin.getMemoryBudget();
        EXPECT_LE(skin.getNumComps(), Skin::maximumComps);

        {
            SkinGUI panel(&skin, row.scale);
            // The panel, and so the editor's skin view, stays within the screen and the pixel cap.
            EXPECT_LE(panel.getWidth(), juce::jmin(userArea.getWidth(), Skin::maximumPanelSide));
            EXPECT_LE(panel.getHeight(), juce::jmin(userArea.getHeight(), Skin::maximumPanelSide));
            EXPECT_GT(skin.getScale(), 0.0);
            EXPECT_LE(skin.getScale(), Skin::maximumScale);

            // No view holds more than the part of it that can be seen.
            for (int i = 0; i < panel.getNumCompViews(); ++i)
            {
                const auto* view = panel.getCompView(i);
                const auto visible = view->getVisiblePart();
                EXPECT_TRUE(visible.contains(view->getMaskCache().getMaskArea()) || view->getMaskCache().getMaskArea().isEmpty());
                EXPECT_LE(view->getMaskCache().getMask().getWidth(), visible.getWidth());
                EXPECT_LE(view->getMaskCache().getMask().getHeight(), visible.getHeight());
                if (view->isBuffered())
                    EXPECT_EQ(visible, view->getLocalBounds());
            }

            // Drawn as the window draws it.
            if (! panel.getLocalBounds().isEmpty())
            {
                const auto picture = panel.createComponentSnapshot(panel.getLocalBounds());
                EXPECT_TRUE(picture.isValid());
            }

            // The budget's own count, and what the pictures and views hold by their own sizes.
            juce::int64 pictureBytes = SkinMemoryBudget::bytesFor(skin.getBackgroundImage().getWidth(),
                                                                  skin.getBackgroundImage().getHeight());
            for (int i = 0; i < skin.getNumComps(); ++i)
                pictureBytes += SkinMemoryBudget::bytesFor(skin.getComp(i)->getImage().getWidth(),
                                                           skin.getComp(i)->getImage().getHeight());
            EXPECT_LE(pictureBytes + viewBytes(panel), budget.getLimit());
            EXPECT_EQ(budget.getBytesInUse(), pictureBytes + viewBytes(panel));
            EXPECT_LE(budget.getPeakBytes(), budget.getLimit());
        }
        skin.clearComps();
        EXPECT_EQ(skin.getMemoryBudget()->getBytesInUse(),
                  SkinMemoryBudget::bytesFor(skin.getBackgroundImage().getWidth(), skin.getBackgroundImage().getHeight()));
        juce::ImageCache::releaseUnusedImages();
    }
}

TEST(SkinHostile, TheStripsThatFitAreShownAndTheRestLeftOut)
{
    TemporaryFolder temp;
    const auto folder = temp.makeFolder("strips");
    const int count = 5;
    juce::String comps;
    for (int i = 0; i < count; ++i)
    {
        writeHugePicture(folder.getChildFile("s" + juce::String(i) + ".jpg"), 8192, 8192);
        comps << "<c id=\"s" << i << "\" graphicarea=\"0 0 8192 8\"/>";
    }
    Skin skin;
    ASSERT_TRUE(skin.loadFromFile(writeSkinFile(folder, "<s bounds=\"0 0 100 62\"><comps>" + comps + "</comps></s>")));
    finishLoading(skin);
    int shown = 0;
    for (int i = 0; i < skin.getNumComps(); ++i)
        shown += skin.getComp(i)->getImage().isValid() ? 1 : 0;
    const auto perStrip = SkinMemoryBudget::bytesFor(8192, 8192);
    EXPECT_EQ(shown, (int) juce::jmin((juce::int64) count, SkinMemoryBudget::defaultLimitBytes / perStrip));
    EXPECT_LT(shown, count);
    EXPECT_GT(skin.getMemoryBudget()->getRefusals(), 0);
    EXPECT_LE(skin.getMemoryBudget()->getPeakBytes(), SkinMemoryBudget::defaultLimitBytes);

    // Another skin then has the whole budget again.
    ASSERT_TRUE(skin.loadFromFile(writeSkinFile(temp.makeFolder("small"), manyComps(3))));
    finishLoading(skin);
    EXPECT_EQ(skin.getMemoryBudget()->getBytesInUse(), 0);
    juce::ImageCache::releaseUnusedImages();
}

TEST(SkinHostile, LoadingShowingAndClearingTakeTimeLinearInTheComps)
{
    // The same work for a small and a large number of comps: linear time gives a ratio near the ratio of
    // the counts (8), quadratic time near its square (64). The skin alone, and the skin with its panel.
    TemporaryFolder temp;
    const auto seconds = [&](int count, bool withPanel) {
        const auto file = writeSkinFile(temp.makeFolder("n" + juce::String(count) + (withPanel ? "p" : "")), manyComps(count));
        const auto started = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 3; ++pass)
        {
            Skin skin;
            EXPECT_TRUE(skin.loadFromFile(file));
            finishLoading(skin);
            EXPECT_EQ(skin.getNumComps(), juce::jmin(count, Skin::maximumComps));
            std::unique_ptr<SkinGUI> panel;
            if (withPanel)
            {
                panel = std::make_unique<SkinGUI>(&skin, -1.0);
                EXPECT_EQ(panel->getNumCompViews(), skin.getNumComps());
            }
            skin.clearComps();
            skin.getComps().dispatchPendingMessages();
            if (panel != nullptr)
                EXPECT_EQ(panel->getNumCompViews(), 0);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    for (const bool withPanel : { false, true })
    {
        SCOPED_TRACE(withPanel ? "with its panel" : "the skin alone");
        seconds(64, withPanel); // warm up
        const double small = seconds(512, withPanel), large = seconds(4096, withPanel);
        EXPECT_LT(large / small, 20.0) << small << " s for 512 comps, " << large << " s for 4096";
    }

    // Beyond the bound, the file is still read in time linear in its size.
    const double within = seconds(16000, false), beyond = seconds(128000, false);
    EXPECT_LT(beyond / within, 20.0) << within << " s for 16,000 comps, " << beyond << " s for 128,000";
}
