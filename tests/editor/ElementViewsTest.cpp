#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Brevalto.h"
#include "IconButton.h"
#include "MultiFXChainElemtGUI.h"
#include "MultiFXEditor.h"
#include "MultiFXEditorII.h"
#include "MultiFXGUI.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "MuteButton.h"
#include "NamableObjectLabel.h"
#include "ToolbarSlider.h"
#include "PimseyLook.h"
#include "PresetListGUI.h"
#include "dsp/ElementTestTools.h"
#include "look/DragAndDropTestTools.h"
#include "support/TemporaryDataFolders.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestPictures.h"
#include "support/TestWindow.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

HALVORK_SUITE_NEEDS_DISPLAY(ElementViewsOnTheDesktop);

namespace
{
// An element with a given number of parameters of its own.
class CountedElement : public elementtest::GainElement
{
public:
    explicit CountedElement(int count)
    {
        for (int i = 0; i < count; ++i)
            parameters.add(own.add(new SimpleParameter("p" + juce::String(i), 0.0, 1.0, 0.5)));
    }
    ~CountedElement() override { parameters.clearQuick(); }

    juce::OwnedArray<SimpleParameter> own;
};
} // namespace

TEST(ElementViews, TheGridPutsSquareCellsOfAThirdOfTheShorterSideCentredInRows)
{
    struct Case
    {
        int count, width, height;
        int cell, perRow, rows;
    };
    const Case cases[] = {
        { 10, 300, 200, 66, 4, 3 },  // a third of the height
        { 18, 600, 400, 72, 8, 3 },  // at most three rows high
        { 18, 400, 600, 72, 5, 4 },  // portrait: the cap again
        { 5, 100, 100, 33, 3, 2 },   // a third of a small square
        { 3, 600, 400, 72, 3, 1 },   // fewer parameters than fit in a row
        { 1, 90, 90, 30, 1, 1 },
        { 7, 2, 200, 0, 0, 0 },      // less than 3 pixels wide: no cell, nothing laid out
        { 7, 200, 2, 0, 0, 0 },
        { 0, 300, 200, 66, 0, 0 },   // no parameter: nothing to lay out
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.count) + " in " + juce::String(c.width) + "x" + juce::String(c.height));
        CountedElement element(c.count);
        MultiFXEditor grid(&element);
        grid.setSize(c.width, c.height);
        EXPECT_EQ(MultiFXEditor::getCellSize(c.width, c.height), c.cell);
        ASSERT_EQ(grid.getNumSliders(), c.count);
        if (c.rows == 0)
        {
            for (int i = 0; i < c.count; ++i)
                EXPECT_TRUE(grid.getSlider(i)->getBounds().isEmpty());
            continue;
        }
        const int x0 = (c.width - c.cell * c.perRow) / 2;
        const int y0 = (c.height - c.cell * c.rows) / 2;
        for (int i = 0; i < c.count; ++i)
        {
            auto* slider = grid.getSlider(i);
            EXPECT_EQ(slider->getParameter(), element.own[i]);
            EXPECT_EQ(slider->getBounds(), juce::Rectangle<int>(x0 + (i % c.perRow) * c.cell, y0 + (i / c.perRow) * c.cell,
                                                                c.cell, c.cell))
                << "slider " << i;
        }
    }
}

TEST(ElementViews, TheContextEditorPutsGearAndPresetBarOverTheGridAndTheGearShowsTheProperties)
{
    Brevalto strip;
    strip.setName("strip"); // names the element's own section of the panel
    auto context = strip.createContextEditor();
    auto* view = dynamic_cast<MultiFXEditorII*>(context.get());
    ASSERT_NE(view, nullptr);
    view->setSize(600, 424);
    const int r = PimseyLook::rowSize;
    EXPECT_EQ(view->getGearButton().getBounds(), juce::Rectangle<int>(0, 0, r, r));
    EXPECT_EQ(view->getPresetBar().getBounds(), juce::Rectangle<int>(r, 0, 600 - r, r));
    const juce::Rectangle<int> below(0, r, 600, 424 - r);
    ASSERT_NE(view->getEditor(), nullptr);
    EXPECT_EQ(view->getEditor()->getBounds(), below);
    EXPECT_EQ(view->getEditor()->getNumSliders(), strip.getParameters().size());
    EXPECT_EQ(view->getBackDrop().getBounds(), below);
    EXPECT_EQ(view->getPropertyPanel().getBounds(), below);
    EXPECT_FLOAT_EQ(view->getBackDrop().getAlpha(), 0.8f);

    // The gear shows the panel over the grid at once, with the element's and both oversamplers' sections,
    // and hides panel and backdrop again.
    EXPECT_FALSE(view->getPropertyPanel().isVisible());
    EXPECT_FALSE(view->getBackDrop().isVisible());
    view->buttonClicked(&view->getGearButton());
    EXPECT_TRUE(strip.isShowingProperties());
    EXPECT_TRUE(view->getGearButton().getToggleState());
    EXPECT_TRUE(view->getPropertyPanel().isVisible());
    EXPECT_TRUE(view->getBackDrop().isVisible());
    EXPECT_EQ(view->getPropertyPanel().getSectionNames().size(), 3);
    EXPECT_GT(view->getIndexOfChildComponent(&view->getPropertyPanel()),
              view->getIndexOfChildComponent(view->getEditor()));

    view->buttonClicked(&view->getGearButton());
    EXPECT_FALSE(strip.isShowingProperties());
    EXPECT_FALSE(view->getPropertyPanel().isVisible());
    EXPECT_FALSE(view->getBackDrop().isVisible());

    // The flag lives in the element: a new context editor opens as the last one was left.
    strip.toggleShowProperties();
    auto reopened = strip.createContextEditor();
    EXPECT_TRUE(dynamic_cast<MultiFXEditorII*>(reopened.get())->getPropertyPanel().isVisible());
}

TEST(ElementViews, TheChainRowShowsTheElementIconMoveButtonsAndGrowsWithItsConnections)
{
    auto owned = std::make_unique<Brevalto>();
    auto& strip = *owned;
    auto row = strip.createListRowComponent();
    auto* chainRow = dynamic_cast<MultiFXChainElemtGUI*>(row.get());
    ASSERT_NE(chainRow, nullptr);
    const int r = PimseyLook::rowSize;
    EXPECT_EQ(chainRow->getHeight(), r); // no modulation connection below the name
    chainRow->setSize(300, chainRow->getHeight());
    EXPECT_EQ(chainRow->getMuteButton().getIcon(), strip.getIconName());
    EXPECT_EQ(chainRow->getMuteButton().getBounds(), juce::Rectangle<int>(0, 0, r, r));
    EXPECT_EQ(chainRow->getTopButton().getBounds(), juce::Rectangle<int>(300 - 2 * r, 0, r, r / 2));
    EXPECT_EQ(chainRow->getBottomButton().getBounds(), juce::Rectangle<int>(300 - 2 * r, r / 2, r, r - r / 2));
    EXPECT_EQ(chainRow->getDeleteButton().getBounds(), juce::Rectangle<int>(300 - r, 0, r, r));
    EXPECT_EQ(chainRow->getNameLabel().getBounds(), juce::Rectangle<int>(r, 0, 300 - 3 * r, r));

    // Its menu: the full row's entries from 1000, then grouping for an element in a list (here none).
    juce::PopupMenu menu;
    chainRow->addItemsToMenu(menu, 0);
    juce::StringArray entries;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        entries.add(it.getItem().text + ":" + juce::String(it.getItem().itemID));
    EXPECT_EQ(entries, juce::StringArray({ "remove:1001", "duplicate:1004", "insert new:0", "before:1005", "after:1006" }));

    // Without a parent chain the move buttons change nothing.
    DropWindow host;
    host.addAndMakeVisible(*chainRow);
    chainRow->buttonClicked(&chainRow->getTopButton());
    EXPECT_FALSE(host.history.canUndo());

    // The element may go before its row: the row, its label and its connection list stay inert.
    host.removeChildComponent(chainRow);
    owned.reset();
    chainRow->setSize(320, PimseyLook::rowSize);
    EXPECT_EQ(chainRow->getElement(), nullptr);
    row.reset();
}

TEST(ElementViews, TheProgramWithoutASkinShowsTheElementsFallbackView)
{
    TemporaryDataFolders folders; // an empty data folder: no skin is found
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    auto* frame = dynamic_cast<MultiFxFrame*>(processor.get());
    ASSERT_NE(frame, nullptr);
    auto* product = dynamic_cast<MultiFxProduct*>(frame->getProduct());
    ASSERT_NE(product, nullptr);
    auto view = product->createEditor();
    auto* fallback = dynamic_cast<MultiFXGUI*>(view.get());
    ASSERT_NE(fallback, nullptr);
    ASSERT_EQ(fallback->getNumSliders(), 5);
    EXPECT_EQ(fallback->getBounds(), juce::Rectangle<int>(0, 0, 140, 28));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fallback->getSlider(i)->getParameter(), product->getElement()->getQuickParameters()[i]);
}

// Pictures of the element views as the program draws them on the desktop.
TEST(ElementViewsOnTheDesktop, PicturesOfTheFallbackViewTheGridAndTheContextEditor)
{
    ASSERT_TRUE(TestDisplay::require());
    juce::LookAndFeel::setDefaultLookAndFeel(PimseyLook::getInstance());
    Brevalto strip;

    struct Shot
    {
        const char* name;
        std::unique_ptr<juce::Component> view;
        juce::Rectangle<int> size;
    };
    Shot shots[] = {
        { "fallback-view", strip.createEditor(nullptr), { 0, 0, 140, 28 } },
        { "grid-editor", std::make_unique<MultiFXEditor>(&strip), { 0, 0, 600, 300 } },
        { "context-editor", strip.createContextEditor(), { 0, 0, 600, 324 } },
        { "context-editor-properties", nullptr, { 0, 0, 600, 324 } },
    };
    strip.setName("Brevalto");
    strip.toggleShowProperties();
    shots[3].view = strip.createContextEditor();
    for (auto& shot : shots)
    {
        SCOPED_TRACE(shot.name);
        struct Backing : juce::Component
        {
            void paint(juce::Graphics& g) override { g.fillAll(PimseyLook::getInstance()->baseColour); }
        } backing;
        backing.setSize(shot.size.getWidth(), shot.size.getHeight());
        backing.addAndMakeVisible(*shot.view);
        shot.view->setBounds(shot.size);
        TestWindow window(backing);
        ASSERT_TRUE(window.isShowing());
        const auto image = backing.createComponentSnapshot(backing.getLocalBounds(), true, 2.0f);
        EXPECT_TRUE(saveTestPicture(image, "editor", shot.name).existsAsFile());
        backing.removeChildComponent(shot.view.get());
    }
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}
