/*
 * Compares the bounds, texts and values of parameter views with figures worked out by hand. The
 * row and column tests create a component on the stack, size it and read its children, with no
 * window involved. The mouse tests build a ToolbarScene, which places two sliders and a drag
 * source in one window, then check both the parameter and the strip's undo history. A test that
 * uses a strip's parameters builds its own RealStrip, so values set in one test do not reach the
 * next. The look, the help texts and the drag component are shared instances that outlive a single
 * test.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DocTool.h"
#include "ParameterAnalyzer.h"
#include "ParameterControlsTestTools.h"
#include "ParameterPropertyComp.h"
#include "ParameterSlider.h"
#include "ParameterSourceGUI.h"
#include "Product.h"
#include "SimpleParameter.h"
#include "ToolbarSlider.h"
#include "look/DragAndDropTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestPictures.h"
#include "support/TestWindow.h"

// The help row, the property row, the toolbar slider and the column of a plain product, on a real
// processor's strip: layouts, a drag on a toolbar slider as one undo step, a dragged preset and desktop
// files refused, options menu picks applied through the function that applies them.

HALVORK_SUITE_NEEDS_DISPLAY(ToolbarSliderOnTheDesktop);

namespace
{
using Bounds = juce::Rectangle<int>;

// One row size and what it must lead to. The icon's and the slider's bounds are not listed,
// because they follow from the width and height alone.
struct RowCase
{
    int width, height;
    Bounds title, description;
    bool descriptionShown;
};

// The short description fits a wide row; in a narrow one it does not and shows as "...".
const char* const shortDescription = "Level above which the strip compresses";

TEST(ParameterAnalyzer, LaysOutOneRowOrTwoAndFitsTheDescriptionToTheLaidOutWidth)
{
    RealStrip strip;
    auto& threshold = strip.parameter("threshold");
    threshold.setDescription(shortDescription);
    // Measured at run time in the look's own font, so the two borderline cases hold whatever font
    // is in use. Rounding up keeps the whole-pixel width from falling below the text's real width.
    const int textWidth = (int) std::ceil(PimseyLook::getInstance()->getFontForBox(0.0f, 0.0f).getStringWidthFloat(shortDescription));

    // width, height: the icon square at the left, the 90-pixel slider at the right, the texts between.
    const RowCase cases[] = {
        { 600, 24, { 24, 0, 90, 24 }, { 114, 0, 396, 24 }, true },
        { 600, 48, { 48, 0, 90, 48 }, { 138, 0, 372, 48 }, true },
        { 600, 72, { 72, 0, 438, 24 }, { 72, 24, 438, 48 }, true },
        { 300, 24, { 24, 0, 90, 24 }, { 114, 0, 96, 24 }, false },
        // Just wide enough: the description's width plus the look's 2-pixel margins.
        { 24 + 90 + textWidth + 4 + 90, 24, { 24, 0, 90, 24 }, { 114, 0, textWidth + 4, 24 }, true },
        { 24 + 90 + textWidth + 2 + 90, 24, { 24, 0, 90, 24 }, { 114, 0, textWidth + 2, 24 }, false },
    };
    // At 600 x 24 the icon ends at 24, the title at 114 and the slider starts at 510, which leaves
    // 396 for the description. At 72 high the title takes the upper 24 pixels and the description
    // the lower 48, both 600 - 72 - 90 = 438 wide. The last two cases lie 2 pixels apart, on
    // either side of the width at which the text fits.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.width) + " x " + juce::String(c.height));
        // A new row for each case, so no text fitted to an earlier width carries over.
        ParameterAnalyzer row(&threshold);
        EXPECT_EQ(row.getDescriptionLabel().getText(), "...") << "not laid out yet, nothing fits";
        row.setSize(c.width, c.height);
        EXPECT_EQ(row.getIconButton().getBounds(), Bounds(0, 0, c.height, c.height));
        ASSERT_NE(row.getSlider(), nullptr);
        EXPECT_EQ(row.getSlider()->getBounds(), Bounds(c.width - 90, 0, 90, c.height));
        EXPECT_EQ(row.getTitleLabel().getBounds(), c.title);
        EXPECT_EQ(row.getDescriptionLabel().getBounds(), c.description);
        EXPECT_EQ(row.getDescriptionLabel().getText(), c.descriptionShown ? shortDescription : "...");
    }
}

TEST(ParameterAnalyzer, ShowsTheParametersIconOrTheStarAndAValueSliderWithoutPopups)
{
    RealStrip strip;
    ParameterAnalyzer withIcon(&strip.parameter("threshold"));
    EXPECT_EQ(withIcon.getIconButton().getIcon(), "threshold");
    // Both start as true and are overwritten through references, so the check below cannot pass on
    // their initial values.
    bool clicks = true, childClicks = true;
    withIcon.getIconButton().getInterceptsMouseClicks(clicks, childClicks);
    EXPECT_FALSE(clicks || childClicks);
    ASSERT_NE(withIcon.getSlider(), nullptr);
    EXPECT_TRUE(withIcon.getSlider()->isShowingValue());
    EXPECT_FALSE(withIcon.getSlider()->arePopupsAllowed());
    // Children in the order icon, title, slider, description.
    EXPECT_EQ(withIcon.getIndexOfChildComponent(withIcon.getSlider()), 2);

    SimpleParameter plain("plain", 0.0, 1.0, 0.0);
    ParameterAnalyzer withoutIcon(&plain);
    EXPECT_EQ(withoutIcon.getIconButton().getIcon(), "star");
}

TEST(ParameterAnalyzer, WithoutALiveParameterStaysEmpty)
{
    ParameterAnalyzer none(nullptr);
    none.setSize(600, 24);
    EXPECT_EQ(none.getSlider(), nullptr);
    EXPECT_TRUE(none.getTitleLabel().getText().isEmpty());
    EXPECT_TRUE(none.getDescriptionLabel().getText().isEmpty());
    EXPECT_TRUE(none.getTitleLabel().getBounds().isEmpty());

    // The second way to have no parameter: it is deleted while the row still exists. The resize
    // afterwards runs the layout without it, and the row must report null, not a dangling pointer.
    auto gone = std::make_unique<SimpleParameter>("gone", 0.0, 1.0, 0.0);
    ParameterAnalyzer row(gone.get());
    gone.reset();
    row.setSize(600, 24);
    EXPECT_EQ(row.getParameter(), nullptr);
}

TEST(ParameterPropertyComp, IsARowOf20PixelsFoundByTheParametersDocKeyWithItsSliderAtTheContentPosition)
{
    RealStrip strip;
    auto& ratio = strip.parameter("ratio");
    ParameterPropertyComp row(&ratio);
    EXPECT_EQ(row.getPreferredHeight(), 20);
    EXPECT_EQ(row.getName(), ratio.getTitle());
    EXPECT_EQ(row.getComponentID(), ratio.getDocKey());
    // The doc key identifies the row alone; the slider inside it carries no ID.
    EXPECT_TRUE(row.getSlider().getComponentID().isEmpty());
    EXPECT_EQ(row.getSlider().getNameText(), ratio.getTitle());
    EXPECT_TRUE(row.getSlider().isShowingValue());
    row.setSize(300, 20);
    // The expected place is asked of the row's look and feel, so the test holds for any look that
    // moves the content area.
    EXPECT_EQ(row.getSlider().getBounds(), row.getLookAndFeel().getPropertyComponentContentPosition(row));
}

// A plain product with parameters of its own, as the column is made for.
class ProductWithParameters : public Product
{
public:
    ProductWithParameters() : Product(nullptr, "plain")
    {
        for (auto* name : { "first", "second", "third" })
            owned.add(new SimpleParameter(name, 0.0, 1.0, 0.0));
    }
    // The array keeps ownership of what is returned. An index out of range gives null, as
    // OwnedArray's operator does.
    Parameter* getParameter(int index) override { return owned[index]; }
    int getNumParameters() override { return owned.size(); }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}

    // Deleted with the product, so a view of these parameters has to go first. The test below
    // ensures that by declaring its column after the product.
    juce::OwnedArray<Parameter> owned;
};

TEST(ParameterSourceGUI, StacksOneToolbarSliderPerParameterTheLastAtTheTop)
{
    TemporaryDataFolders folders;
    ProductWithParameters product;
    ParameterSourceGUI column(&product);
    column.setSize(100, 100);
    ASSERT_EQ(column.getNumSliders(), 3);
    // Row height 100 / 3 = 33, the remainder empty at the bottom.
    for (int j = 0; j < 3; ++j)
    {
        // Slider 0 shows "third" and slider 2 shows "first". Their tops are at 0, 33 and 66, so
        // the last one ends at 99 and one pixel of the 100 stays empty.
        EXPECT_EQ(column.getSlider(j)->getParameter(), product.owned[2 - j]);
        EXPECT_EQ(column.getSlider(j)->getBounds(), Bounds(0, j * 33, 100, 33));
        EXPECT_FALSE(column.getSlider(j)->isShowingValue());
    }
}

//==============================================================================
struct ToolbarScene
{
    // The members are built in the order of their declaration, which matters here: the host needs
    // the strip's frame, the sliders need the strip's parameters and the host, and the window
    // takes the host once it is filled.
    ToolbarScene()
        : host(*strip.frame),
          dry(host.place(std::make_unique<ToolbarSlider>(&strip.parameter("dry"), "", false), { 200, 20, 60, 60 })),
          revision(host.place(std::make_unique<ToolbarSlider>(&strip.parameter("revision"), "", false), { 280, 20, 60, 60 })),
          source(host.place(std::make_unique<SourceRow>(), { 20, 20, 120, 30 })),
          window(host)
    {
    }
    // The drag component outlives the scene, while the item it may still carry belongs to the
    // source row. Clearing it here, before the members are destroyed, leaves it no pointer to a
    // deleted item.
    ~ToolbarScene() { GrovlinTreeItemDragAndDropComponent::getInstance()->clear(); }

    RealStrip strip;
    StripHost host;
    ToolbarSlider& dry;
    ToolbarSlider& revision;
    SourceRow& source;
    TestWindow window;
};

TEST(ToolbarSliderOnTheDesktop, ADragIsOneUndoStepNamedAfterTheSlider)
{
    ASSERT_TRUE(TestDisplay::require());
    ToolbarScene scene;
    ASSERT_TRUE(scene.window.isShowing());
    auto& dry = scene.strip.parameter("dry");
    // This starting value must not become an undo step, since the history is expected to be empty
    // after the single undo below.
    dry.setValue(nullptr, {}, true, 0.0);
    EXPECT_EQ(scene.dry.getContainer(), &scene.host) << "the slider joined the window's drag container";

    // The drag goes up in two moves of 25 pixels each, so the test would notice if every move made
    // a step of its own.
    TestMouse::press(scene.dry, { 30, 50 });
    TestMouse::dragTo(scene.dry, { 30, 25 });
    TestMouse::dragTo(scene.dry, { 30, 0 });
    TestMouse::release(scene.dry, { 30, 0 });
    CompPopup::dismiss();

    // 50 pixels of a 500-pixel full range.
    EXPECT_NEAR(dry.getNormalised(), 0.1, 1e-9);
    auto& history = scene.strip.history();
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.getUndoDescription(), scene.dry.getNameText());
    history.undo();
    EXPECT_EQ(dry.getValue(), 0.0);
    EXPECT_FALSE(history.canUndo()) << "the whole drag was one step";
}

TEST(ToolbarSliderOnTheDesktop, ADraggedPresetIsRefusedWithoutAZoneOrAnUndoStep)
{
    ASSERT_TRUE(TestDisplay::require());
    ToolbarScene scene;
    auto& dry = scene.strip.parameter("dry");
    const double before = dry.getValue();

    // Positions are the host's: (40, 35) lies in the source row, and (230, 50) further down is the
    // centre of the dry slider, which covers 200 to 260 across and 20 to 80 down.
    TestMouse::press(scene.host, { 40, 35 });
    TestMouse::dragTo(scene.host, { 60, 35 });
    ASSERT_TRUE(scene.source.started);
    ASSERT_TRUE(scene.host.isDragAndDropActive());
    EXPECT_TRUE(scene.dry.isDragInProgress());
    EXPECT_FALSE(scene.dry.isDragOfInterest()) << "a preset is no modulation source";
    TestMouse::dragTo(scene.host, { 230, 50 });
    EXPECT_EQ(scene.dry.getHoveredZone(), nullptr);
    TestMouse::release(scene.host, { 230, 50 });
    // The drag ends through the message loop, so the slider's state is read only after waiting for
    // it, for at most 3 seconds.
    ASSERT_TRUE(TestWindow::pumpUntil([&] { return ! scene.host.isDragAndDropActive(); }, 3000));

    EXPECT_FALSE(scene.dry.isDragInProgress());
    EXPECT_EQ(dry.getValue(), before);
    EXPECT_FALSE(scene.strip.history().canUndo());
    EXPECT_EQ(scene.source.item.dropsFinished, 0);
}

TEST(ToolbarSliderOnTheDesktop, FilesFromTheDesktopChangeNothingAndOpenNoTransaction)
{
    ASSERT_TRUE(TestDisplay::require());
    ToolbarScene scene;
    auto& history = scene.strip.history();
    // The name serves as a marker. A transaction that was opened but left empty would not show in
    // canUndo(), but it would change the current name.
    history.beginNewTransaction("before");
    const auto name = history.getCurrentTransactionName();
    scene.dry.filesDropped({ "/tmp/somewhere/preset.xml" }, 10, 10);
    EXPECT_EQ(history.getCurrentTransactionName(), name);
    EXPECT_FALSE(history.canUndo());
}

TEST(ToolbarSliderOnTheDesktop, AClickOpensTheOptionsMenuAndItsPickIsAppliedAsOneUndoStep)
{
    ASSERT_TRUE(TestDisplay::require());
    ToolbarScene scene;
    auto& revision = scene.strip.parameter("revision");
    // The third option is picked below. Starting from the first one makes that pick a real change
    // of value.
    ASSERT_GE(revision.getNumOptions(), 3);
    revision.setValue(nullptr, {}, true, revision.getOptions()[0]->getValue());

    int menus = 0;
    // Takes the place of showing the menu, so nothing waits for a user and the pick is applied
    // while the click is being handled.
    scene.revision.showOptionsMenu = [&](Parameter& p, ParameterSlider& slider) {
        ++menus;
        EXPECT_EQ(&p, &revision);
        EXPECT_EQ(&slider, &scene.revision);
        // The menu as it would show, then the third item picked.
        EXPECT_EQ(p.createOptionsMenu(&slider).getNumItems(), p.getNumOptions());
        // Results count from one: 3 picks the option at index 2, and 0 stands for a menu closed
        // without a pick.
        p.applyOptionsMenuResult(3, &slider);
    };
    TestMouse::click(scene.revision, { 30, 30 });
    CompPopup::dismiss();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(revision.getValue(), revision.getOptions()[2]->getValue());
    auto& history = scene.strip.history();
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.getUndoDescription(), scene.revision.getNameText());
    history.undo();
    EXPECT_EQ(revision.getValue(), revision.getOptions()[0]->getValue());

    // A dismissed menu changes nothing.
    scene.revision.showOptionsMenu = [&](Parameter& p, ParameterSlider& slider) { p.applyOptionsMenuResult(0, &slider); };
    TestMouse::click(scene.revision, { 30, 30 });
    EXPECT_EQ(revision.getValue(), revision.getOptions()[0]->getValue());
    EXPECT_FALSE(history.canUndo());
}

TEST(ToolbarSliderOnTheDesktop, PictureOfAPropertyPanelWithHelpRowsForTheStripsParameters)
{
    ASSERT_TRUE(TestDisplay::require());
    RealStrip strip;
    juce::Component panel;
    juce::PropertyPanel properties;
    // These rows are owned here, whereas the property components go into a plain array because the
    // property panel takes ownership of them in addSection().
    juce::OwnedArray<ParameterAnalyzer> rows;
    juce::Array<juce::PropertyComponent*> components;
    // Drawn in the program's look, as the editor makes it the default.
    panel.setLookAndFeel(PimseyLook::getInstance());
    panel.addAndMakeVisible(properties);
    // The shipped help entries, copied beside the test executable by the build: titles and descriptions.
    const auto shipped = juce::File::getSpecialLocation(juce::File::currentExecutableFile).getSiblingFile("ZOLT");
    // Loaded before any row is created, so the texts are already there when the rows are built.
    DocTool::getInstance()->loadHelpFile(shipped.getChildFile("help.txt"));
    DocTool::getInstance()->loadHelpFile(shipped.getChildFile("Halvork").getChildFile("help.txt"));
    for (auto* p : strip.element->getParameters())
    {
        components.add(new ParameterPropertyComp(p));
        rows.add(new ParameterAnalyzer(p));
    }
    properties.addSection("channel strip", components);
    const int width = 900;
    // As tall as its whole content, so nothing is left to scroll and every property row gets into
    // the picture.
    properties.setBounds(0, 0, width, properties.getTotalContentHeight());
    panel.addAndMakeVisible(properties);
    int y = properties.getBottom() + 8;
    for (auto* row : rows)
    {
        panel.addAndMakeVisible(row);
        row->setBounds(0, y, width, PimseyLook::rowSize);
        // Each help row is followed by a 2-pixel gap; the final y is also the height of the panel
        // and of the image.
        y += PimseyLook::rowSize + 2;
    }
    panel.setSize(width, y);
    ASSERT_FALSE(components.isEmpty());

    auto image = juce::Image(juce::Image::ARGB, width, y, true);
    {
        // The inner scope ends the drawing context before the image is saved.
        juce::Graphics g(image);
        g.fillAll(PimseyLook::getInstance()->darkColour);
        // Paints the panel with all its children straight into the image, so it needs no window of
        // its own.
        panel.paintEntireComponent(g, true);
    }
    // The look is shared and not owned by the panel, so the panel lets go of it before it is
    // destroyed.
    panel.setLookAndFeel(nullptr);
    EXPECT_TRUE(saveTestPicture(image, "parameter-controls", "property-panel-and-help-rows").existsAsFile());
}
}
