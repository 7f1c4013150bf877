#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "BoundDrivenComponent.h"
#include "Skin.h"
#include "SkinCompControll.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinKnob.h"
#include "SkinLoader.h"
#include "look/SkinTestTools.h"

using namespace skintest;

namespace
{
// A skin read from its own folder, its pictures decoded, shown by a panel at scale 1 (off-screen).
struct ShownSkin
{
    // `pictures` writes the comps' strips into the skin's folder before the load.
    explicit ShownSkin(const juce::String& compsXml, const juce::String& bounds = "0 0 40 40",
                       const std::function<void(const juce::File&)>& pictures = {})
    {
        if (pictures)
            pictures(folder);
        load(compsXml, bounds);
        panel = std::make_unique<SkinGUI>(&skin, 1.0);
    }

    // Writes and loads another skin file into the same folder.
    void load(const juce::String& compsXml, const juce::String& bounds = "0 0 40 40")
    {
        writePicture(folder.getChildFile("background.jpg"), 40, 40, true, juce::Colours::white);
        const auto file = writeSkinFile(folder, "<skin bounds=\"" + bounds + "\"><comps>" + compsXml + "</comps></skin>");
        EXPECT_TRUE(skin.loadFromFile(file));
        finishLoading(skin);
        // Every load fits the skin to the screen, when there is one.
        skin.setScale(1.0, true);
    }

    // Delivers the skin's pending change messages to the panel, as the message loop would.
    void deliver()
    {
        for (juce::ChangeBroadcaster* b : { (juce::ChangeBroadcaster*) &skin, (juce::ChangeBroadcaster*) &skin.getComps(),
                                            (juce::ChangeBroadcaster*) &skin.getBaseBounds(),
                                            (juce::ChangeBroadcaster*) &skin.getLoader() })
            b->dispatchPendingMessages();
    }

    juce::Colour pixelAt(int x, int y)
    {
        return panel->createComponentSnapshot(panel->getLocalBounds()).getPixelAt(x, y);
    }

    TemporaryFolder folders;
    juce::File folder { folders.makeFolder("test") };
    Skin skin;
    std::unique_ptr<SkinGUI> panel;
};

// A comp "knob" of type 1 over (10, 10, 20, 20) with frames `start` to `end`.
juce::String numberedComp(int type, int start, int end, bool interpolation)
{
    return "<comp id=\"knob\" type=\"" + juce::String(type) + "\" graphicarea=\"10 10 20 20\" start=\"" + juce::String(start)
           + "\" end=\"" + juce::String(end) + "\" interpolation=\"" + (interpolation ? "1" : "0") + "\"/>";
}

void expectNear(juce::Colour actual, juce::Colour expected)
{
    EXPECT_NEAR(actual.getRed(), expected.getRed(), 2) << actual.toString() << " " << expected.toString();
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), 2) << actual.toString() << " " << expected.toString();
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), 2) << actual.toString() << " " << expected.toString();
}

class HoldAtPicture : public Skin::Loader::Hook
{
public:
    explicit HoldAtPicture(int p) : picture(p) {}
    void aboutToLoadPicture(int current) override
    {
        if (current == picture)
        {
            reached.signal();
            release.wait(-1);
        }
    }
    int picture;
    juce::WaitableEvent reached, release;
};
} // namespace

TEST(BoundDrivenComponent, BoundsAreTheDriversRectangleScaledOutwards)
{
    struct Scaled : BoundDrivenComponent
    {
        Scaled(BoundsDriver* d, double s, juce::Point<int> o) : BoundDrivenComponent(d), scale(s), offset(o)
        {
            updateBoundsFromDriver();
        }
        double getScale() override { return scale; }
        juce::Point<int> getOffset() override { return offset; }
        double scale;
        juce::Point<int> offset;
    };

    auto driver = std::make_unique<BoundsDriver>();
    driver->setBounds(10, 10, 15, 15);
    Scaled plain(driver.get(), 1.5, {});
    EXPECT_EQ(plain.getBounds(), juce::Rectangle<int>(15, 15, 23, 23));
    Scaled shifted(driver.get(), 2.0, { -10, -5 });
    EXPECT_EQ(shifted.getBounds(), juce::Rectangle<int>(0, 10, 30, 30));

    // A change of the driver moves the components when its message arrives.
    driver->setBounds(0, 0, 3, 3);
    driver->dispatchPendingMessages();
    EXPECT_EQ(plain.getBounds(), juce::Rectangle<int>(0, 0, 5, 5));

    // Without a driver the bounds stay.
    driver.reset();
    plain.changeListenerCallback(nullptr);
    EXPECT_EQ(plain.getBounds(), juce::Rectangle<int>(0, 0, 5, 5));
    EXPECT_EQ(plain.getDriver(), nullptr);
}

TEST(SkinView, TheFrameFollowsTheValueAndInterpolationBlendsTheNextOne)
{
    struct Row
    {
        int type, start, end;
        bool interpolation;
        double value;
        int frame;
        int nextFrame;  // blended in at `fraction`, -1 for none
        double fraction;
    };
    const Row rows[] = {
        { 1, 0, 10, false, 0.0, 0, -1, 0 },    { 1, 0, 10, false, 1.0, 10, -1, 0 },
        { 1, 0, 10, false, 0.55, 5, -1, 0 },   { 1, 0, 10, true, 0.55, 5, 6, 0.5 },
        { 1, 0, 10, true, 0.225, 2, 3, 0.25 }, { 1, 0, 10, true, 1.0, 10, -1, 0 },
        // Frame numbers start at "start": the strip's first frame is frame 5.
        { 1, 5, 10, false, 0.5, 2, -1, 0 },
        // A switch shows its second frame for any value above 0, and never blends.
        { 2, 0, 1, false, 0.0, 0, -1, 0 },     { 2, 0, 1, false, 0.01, 1, -1, 0 },
        { 2, 0, 1, true, 0.5, 1, -1, 0 },
        // A display-only comp shows its frame too.
        { 0, 0, 10, false, 0.3, 3, -1, 0 },
        // A value beyond the range shows the last frame the strip holds.
        { 1, 0, 10, true, 7.0, 10, -1, 0 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(juce::String(row.type) + " " + juce::String(row.value) + (row.interpolation ? " interpolated" : ""));
        ShownSkin shown(numberedComp(row.type, row.start, row.end, row.interpolation), "0 0 40 40",
                        [&](const juce::File& folder) {
                            writeNumberedStrip(folder.getChildFile("knob.jpg"), 20, 20, row.end - row.start + 1);
                        });
        shown.deliver();
        ASSERT_EQ(shown.panel->getNumCompViews(), 1);
        shown.skin.getComp(0)->setValue(row.value);

        auto expected = numberedColour(row.frame);
        if (row.nextFrame >= 0)
            expected = expected.interpolatedWith(numberedColour(row.nextFrame), (float) row.fraction);
        expectNear(shown.pixelAt(20, 20), expected);
        // Outside the comp the background shows.
        expectNear(shown.pixelAt(2, 2), juce::Colours::white);
    }
}

TEST(SkinView, NothingOfTheSkinIsDrawnUntilLoadingIsComplete)
{
    TemporaryFolder folders;
    const auto folder = folders.makeFolder("slow");
    writePicture(folder.getChildFile("background.jpg"), 40, 40, true, juce::Colours::white);
    writeNumberedStrip(folder.getChildFile("knob.jpg"), 20, 20, 11);
    const auto file = writeSkinFile(folder, "<skin bounds=\"0 0 40 40\"><comps>" + numberedComp(1, 0, 10, false) + "</comps></skin>");

    Skin skin;
    HoldAtPicture hold(1); // after the background: progress 1/2
    skin.getLoader().setHook(&hold);
    ASSERT_TRUE(skin.loadFromFile(file));
    ASSERT_TRUE(hold.reached.wait(10000));

    SkinGUI panel(&skin, 1.0);
    panel.setSize(40, 40);
    skin.getComps().dispatchPendingMessages();
    ASSERT_EQ(panel.getNumCompViews(), 1);
    const auto loading = panel.createComponentSnapshot(panel.getLocalBounds());
    // A black screen with a white bar down to the progress (half of it here), over the comp too.
    expectNear(loading.getPixelAt(1, 5), juce::Colour::greyLevel(0.5f));
    expectNear(loading.getPixelAt(1, 35), juce::Colours::black);
    expectNear(loading.getPixelAt(20, 35), juce::Colours::black);

    hold.release.signal();
    finishLoading(skin);
    skin.getLoader().setHook(nullptr);
    skin.getLoader().dispatchPendingMessages();
    const auto loaded = panel.createComponentSnapshot(panel.getLocalBounds());
    expectNear(loaded.getPixelAt(1, 35), juce::Colours::white);
    expectNear(loaded.getPixelAt(20, 20), numberedColour(0));
}

TEST(SkinView, ViewsAndControlsFollowTheCompsAndTheirOrder)
{
    ShownSkin shown("<comp id=\"mix\" type=\"1\" graphicarea=\"0 0 10 10\"/>"
                    "<comp id=\"gain\" type=\"2\" graphicarea=\"10 20 10 10\" usecontrollarea=\"1\" controllarea=\"12 22 4 6\"/>",
                    "5 5 40 40");
    shown.deliver();
    auto& panel = *shown.panel;
    ASSERT_EQ(panel.getNumCompViews(), 2);
    EXPECT_FALSE(panel.getChooser().isVisible());

    // The first comp of the file ends topmost, each control host above its own view.
    const auto& children = panel.getChildren();
    const auto indexOf = [&](juce::Component* c) { return children.indexOf(c); };
    auto* mixView = panel.getCompView(1);
    auto* gainView = panel.getCompView(0);
    EXPECT_EQ(mixView->getComp(), shown.skin.getComp(0));
    EXPECT_LT(indexOf(gainView), indexOf(panel.getCompControl(0)));
    EXPECT_LT(indexOf(panel.getCompControl(0)), indexOf(mixView));
    EXPECT_LT(indexOf(mixView), indexOf(panel.getCompControl(1)));
    EXPECT_EQ(mixView->getComponentID(), "Mix");
    EXPECT_EQ(gainView->getComponentID(), "Gain");

    // Background pixels become panel pixels: minus the skin's position, times the scale.
    EXPECT_EQ(mixView->getBounds(), juce::Rectangle<int>(-5, -5, 10, 10));
    EXPECT_EQ(gainView->getBounds(), juce::Rectangle<int>(5, 15, 10, 10));
    shown.skin.setScale(1.5, true);
    EXPECT_EQ(gainView->getBounds(), juce::Rectangle<int>(7, 22, 16, 16));
    auto* gainHost = panel.getCompControl(0);
    EXPECT_EQ(gainHost->getBounds(), gainView->getBounds());
    EXPECT_EQ(gainHost->getAlpha(), 0.0f);
    // The control sits at the control area inside its host: (2, 2, 4, 6) times 1.5, outwards.
    EXPECT_EQ(gainHost->getControl()->getBounds(), juce::Rectangle<int>(3, 3, 6, 9));
    EXPECT_EQ(panel.getCompControl(1)->getControl()->getBounds(), panel.getCompControl(1)->getLocalBounds());
}

TEST(SkinView, ResizingThePanelSetsTheScaleAndSettles)
{
    ShownSkin shown("<comp id=\"a\" type=\"1\" graphicarea=\"10 10 20 20\"/>");
    shown.deliver();
    auto& panel = *shown.panel;
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 0, 40, 40));

    // Twice as wide and a little less than twice as high: the fitting scale, and the panel takes the
    // skin's size at that scale once the skin's message arrives; the next pass changes nothing.
    panel.setSize(80, 76);
    EXPECT_DOUBLE_EQ(shown.skin.getScale(), 1.9);
    EXPECT_EQ(panel.getCompView(0)->getBounds(), juce::Rectangle<int>(19, 19, 38, 38));
    shown.deliver();
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 0, 76, 76));
    EXPECT_DOUBLE_EQ(shown.skin.getScale(), 1.9);
    shown.skin.sendChangeMessage();
    shown.deliver();
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 0, 76, 76));

    // Far beyond: the scale stays within its limits. A panel without an area leaves the scale alone.
    panel.setSize(4000, 4000);
    EXPECT_DOUBLE_EQ(shown.skin.getScale(), Skin::maximumScale);
    panel.setSize(0, 0);
    EXPECT_DOUBLE_EQ(shown.skin.getScale(), Skin::maximumScale);

    // The panel's constraints keep the skin's shape within a tenth and ten times its size.
    EXPECT_DOUBLE_EQ(panel.getFixedAspectRatio(), 1.0);
    EXPECT_EQ(panel.getMinimumWidth(), 4);
    EXPECT_EQ(panel.getMaximumHeight(), 400);
}

TEST(SkinView, AReplacedSkinRebuildsItsViewsAndOneWithoutCompsRemovesThem)
{
    ShownSkin shown("<comp id=\"a\" type=\"1\" graphicarea=\"0 0 10 10\"/><comp id=\"b\" type=\"1\" graphicarea=\"10 0 10 10\"/>");
    shown.deliver();
    auto& panel = *shown.panel;
    ASSERT_EQ(panel.getNumCompViews(), 2);

    shown.load("<comp id=\"c\" type=\"2\" graphicarea=\"0 20 20 20\"/>", "0 0 80 40");
    shown.deliver();
    ASSERT_EQ(panel.getNumCompViews(), 1);
    EXPECT_EQ(panel.getCompView(0)->getComp(), shown.skin.getComp(0));
    EXPECT_EQ(panel.getCompControl(0)->getComp(), shown.skin.getComp(0));
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 0, 80, 40));
    EXPECT_DOUBLE_EQ(panel.getFixedAspectRatio(), 2.0);

    // Before its messages arrive, the views of the deleted comps are inert; then they go.
    shown.load("");
    EXPECT_EQ(panel.getCompView(0)->getComp(), nullptr);
    shown.deliver();
    EXPECT_EQ(panel.getNumCompViews(), 0);
    for (auto* child : panel.getChildren())
        EXPECT_EQ(dynamic_cast<SkinCompControll*>(child), nullptr);
}

TEST(SkinView, ASkinDeletedFirstLeavesThePanelDrawingNothing)
{
    auto shown = std::make_unique<ShownSkin>("<comp id=\"a\" type=\"1\" graphicarea=\"0 0 10 10\"/>");
    shown->deliver();
    auto panel = std::move(shown->panel);
    shown.reset();
    EXPECT_EQ(panel->getSkin(), nullptr);
    EXPECT_EQ(panel->getCompView(0)->getComp(), nullptr);
    const auto picture = panel->createComponentSnapshot(panel->getLocalBounds());
    EXPECT_EQ(picture.getPixelAt(30, 30).getAlpha(), 0);
    juce::Image view(juce::Image::ARGB, 10, 10, true);
    {
        juce::Graphics g(view);
        panel->getCompView(0)->paint(g);
    }
    EXPECT_EQ(view.getPixelAt(5, 5).getAlpha(), 0);
    panel->setSize(10, 10);
    EXPECT_FALSE(panel->areReadoutsShown());
}
