#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Brevalto.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "Parameter.h"
#include "SkinComp.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTSkin.h"
#include "look/SkinTestTools.h"
#include "support/EditorHarness.h"
#include "support/TestPictures.h"

HALVORK_SUITE_NEEDS_DISPLAY(EditorPaint);

namespace
{
// A transparent component over the whole editor that notes the area of every paint of the window that
// reaches it (every paint does, since it covers everything).
struct PaintSpy : juce::Component
{
    PaintSpy()
    {
        setInterceptsMouseClicks(false, false);
        setOpaque(false);
    }
    void paint(juce::Graphics& g) override { areas.add(g.getClipBounds()); }
    juce::Array<juce::Rectangle<int>> areas;
};

// The editor with the shipped skin at a scale, its meters held at the values a test gives them: their timer
// is stopped and the test ticks them itself.
struct MeterScene
{
    explicit MeterScene(double scale) : ui(options(scale))
    {
        strip().getReductionMeter().stopTimer();
        EditorHarness::pumpUntil([&] { return panel().getProgress() == 1.0 && panel().getNumCompViews() > 0; });
        EditorHarness::pump(100);
    }

    Brevalto& strip() { return dynamic_cast<Brevalto&>(*product().getElement()); }
    // Ticks of the meters with a silent input.
    void tickMeters(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            strip().getReductionMeter().timerCallback();
    }

    static EditorHarness::Options options(double scale)
    {
        EditorHarness::Options o;
        o.beforeEditor = [scale](ZOLTFrame& frame) {
            auto& skin = dynamic_cast<MultiFxFrame&>(frame).getMultiFxProduct()->getSkin();
            skintest::finishLoading(skin);
            skin.setScale(scale, true);
        };
        return o;
    }

    MultiFxProduct& product() { return *dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct(); }
    SkinGUI& panel() { return *ui.findOfType<SkinGUI>(); }
    ZOLTFrameGUI& editor() { return ui.getEditor(); }
    Parameter& parameter(const juce::String& name)
    {
        for (auto* p : product().getElement()->getParameters())
            if (p->getName() == name)
                return *p;
        throw std::runtime_error("no parameter " + name.toStdString());
    }
    SkinCompGUI& view(const juce::String& id)
    {
        for (int i = 0; i < panel().getNumCompViews(); ++i)
            if (auto* v = panel().getCompView(i); v->getComp() != nullptr && v->getComp()->getName() == id)
                return *v;
        throw std::runtime_error("no view " + id.toStdString());
    }
    juce::Rectangle<int> inEditor(juce::Component& c) { return editor().getLocalArea(&c, c.getLocalBounds()); }

    void setMeters(double in1, double in2, double red1, double red2)
    {
        parameter("input1").setValue(nullptr, {}, true, in1);
        parameter("input2").setValue(nullptr, {}, true, in2);
        parameter("reduction1").setValue(nullptr, {}, true, red1);
        parameter("reduction2").setValue(nullptr, {}, true, red2);
        EditorHarness::pump(100);
    }

    juce::Image picture() { return editor().createComponentSnapshot(editor().getLocalBounds(), true, 1.0f); }

    // The editor as it was drawn before: the whole editor buffered to one picture, the resize frame a component
    // at a fifth of its opacity (so drawn through a layer), and every comp view scaling its strip each paint
    // (a view buffered to its own picture draws as the old views did).
    juce::Image pictureOfTheFormerDrawing()
    {
        juce::ResizableBorderComponent former(&editor(), nullptr);
        former.setAlpha(0.2f);
        former.setAlwaysOnTop(true);
        editor().getResizer().setVisible(false);
        editor().addAndMakeVisible(former);
        former.setBounds(editor().getLocalBounds());
        editor().setBufferedToImage(true);
        juce::Array<SkinCompGUI*> unbuffered;
        for (int i = 0; i < panel().getNumCompViews(); ++i)
            if (auto* v = panel().getCompView(i); v->getCachedComponentImage() == nullptr)
            {
                unbuffered.add(v);
                v->setBufferedToImage(true);
            }
        const auto image = picture();
        for (auto* v : unbuffered)
            v->setBufferedToImage(false);
        editor().setBufferedToImage(false);
        editor().removeChildComponent(&former);
        editor().getResizer().setVisible(true);
        return image;
    }

    EditorHarness ui;
};

// The largest difference of one colour channel between two pictures of the same size, and how many pixels
// differ at all.
struct Difference
{
    int largest = 0, pixels = 0, byTwo = 0;
};
Difference compare(const juce::Image& a, const juce::Image& b)
{
    Difference d;
    if (a.getBounds() != b.getBounds())
        return { 255, a.getWidth() * a.getHeight() };
    const juce::Image::BitmapData pa(a, juce::Image::BitmapData::readOnly), pb(b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto ca = pa.getPixelColour(x, y), cb = pb.getPixelColour(x, y);
            const int most = std::max({ std::abs(ca.getRed() - cb.getRed()), std::abs(ca.getGreen() - cb.getGreen()),
                                        std::abs(ca.getBlue() - cb.getBlue()) });
            d.largest = std::max(d.largest, most);
            d.pixels += most > 0 ? 1 : 0;
            d.byTwo += most > 1 ? 1 : 0;
        }
    return d;
}
} // namespace

// The editor with its meters at fixed values looks as the former drawing drew it, at scale 1 and 2, before
// and after the meters move; the pictures are saved to be looked at.
TEST(EditorPaint, TheEditorLooksAsTheFormerDrawingDrewIt)
{
    ASSERT_TRUE(TestDisplay::require());
    for (const double asked : { 1.0, 2.0 })
    {
        SCOPED_TRACE(asked);
        MeterScene scene(asked);
        // The skin's scale is held to what fits the screen: on the test display scale 2 does not, and the
        // largest that does (still a scaled drawing) is drawn instead.
        const double scale = scene.product().getSkin().getScale();
        EXPECT_TRUE(asked == 1.0 ? scale == 1.0 : scale > 1.2) << scale;
        ASSERT_EQ(scene.editor().getWidth(), juce::roundToInt(900 * scale));
        const struct
        {
            const char* name;
            double in1, in2, red1, red2;
        } settings[] = { { "before", -20.0, -32.0, 6.0, 2.5 }, { "after", -6.0, -41.0, 12.0, 0.5 } };
        for (const auto& s : settings)
        {
            SCOPED_TRACE(s.name);
            scene.setMeters(s.in1, s.in2, s.red1, s.red2);
            const auto now = scene.picture();
            const auto former = scene.pictureOfTheFormerDrawing();
            const auto name = juce::String(s.name) + "-scale-" + juce::String(scale, 2);
            EXPECT_TRUE(saveTestPicture(now, "editorpaint", name).existsAsFile());
            saveTestPicture(former, "editorpaint", name + "-former");
            const auto d = compare(now, former);
            // The frame's translucent lines are blended directly instead of through a layer: a channel may
            // round one step apart. A scaled frame is resampled once on its own instead of in place, and the
            // resampler steps across a line from where that line starts in the picture: the frame's last column
            // may round two steps apart, nothing more.
            EXPECT_LE(d.largest, 2) << d.pixels << " pixels differ";
            int scaledEdges = 0;
            for (const char* meter : { "input1", "input2", "reduction1", "reduction2" })
                scaledEdges += scale != 1.0 ? scene.view(meter).getHeight() : 0;
            EXPECT_LE(d.byTwo, scaledEdges) << d.pixels << " pixels differ";
            // A meter keeps the frames it showed scaled to its size, within its budget; at scale 1 nothing
            // needs scaling.
            const auto& kept = scene.view("input1").getScaledFrames();
            EXPECT_EQ(kept.getNumFrames() > 0, scale != 1.0);
            EXPECT_LE(kept.getBytes(), SkinScaledFrames::budgetBytes);
        }
    }
}

// A meter that shows another frame repaints its own bounds and nothing else; a value within the frame it
// shows, and the meters' ticks in silence, repaint nothing at all.
TEST(EditorPaint, AMeterRepaintsOnlyItsOwnBoundsAndOnlyForANewFrame)
{
    ASSERT_TRUE(TestDisplay::require());
    for (const double scale : { 1.0, 2.0 })
    {
        SCOPED_TRACE(scale);
        MeterScene scene(scale);
        scene.setMeters(-20.0, -32.0, 6.0, 2.5);
        PaintSpy spy;
        spy.setAlwaysOnTop(true);
        scene.editor().addAndMakeVisible(spy);
        spy.setBounds(scene.editor().getLocalBounds());
        EditorHarness::pump(200);
        spy.areas.clear();

        // Silence: the meters fall to the bottom of their ranges, and then go on asking for levels far below.
        scene.tickMeters(300);
        EditorHarness::pump(200);
        for (const char* meter : { "input1", "input2", "reduction1", "reduction2" })
            EXPECT_EQ(scene.parameter(meter).getValue(), scene.parameter(meter).getMinimum()) << meter;
        spy.areas.clear();
        scene.tickMeters(20);
        EditorHarness::pump(200);
        EXPECT_TRUE(spy.areas.isEmpty()) << spy.areas.size() << " paints in silence, the first "
                                         << spy.areas[0].toString();

        scene.parameter("reduction1").setValue(nullptr, {}, true, 6.0);
        EditorHarness::pump(200);
        // A value within the frame shown (6.2 dB shows the frame of 6 dB).
        spy.areas.clear();
        const int frameShown = scene.view("reduction1").getComp()->getFrameIndex();
        scene.parameter("reduction1").setValue(nullptr, {}, true, 6.2);
        ASSERT_EQ(scene.view("reduction1").getComp()->getFrameIndex(), frameShown);
        EditorHarness::pump(200);
        EXPECT_TRUE(spy.areas.isEmpty()) << "a value within the shown frame repainted " << spy.areas[0].toString();

        // Another frame.
        spy.areas.clear();
        scene.parameter("reduction1").setValue(nullptr, {}, true, 11.0);
        EditorHarness::pumpUntil([&] { return ! spy.areas.isEmpty(); });
        EditorHarness::pump(100);
        const auto meter = scene.inEditor(scene.view("reduction1"));
        ASSERT_FALSE(spy.areas.isEmpty());
        for (auto& area : spy.areas)
            EXPECT_TRUE(meter.contains(area)) << area.toString() << " outside the meter " << meter.toString();
        scene.editor().removeChildComponent(&spy);
    }
}
