/*
 * Checks the views that an element makes for itself: the fallback editor, the context editor, the
 * list row and the hooks that return null. The views come back through a base type, so the tests
 * cast them to the class they expect before looking inside. A view does not own its element, and
 * the tests therefore empty or delete what lies behind a living view and then call its change
 * callback by hand, without waiting for a message loop.
 */
#include "Brevalto.h"
#include "MultiFXChainElemtGUI.h"
#include "MultiFXEditor.h"
#include "MultiFXEditorII.h"
#include "MultiFXGUI.h"
#include "ToolbarSlider.h"
#include "dsp/ElementTestTools.h"

#include <gtest/gtest.h>

namespace
{
// An element with seven parameters of its own.
class SevenParameters : public elementtest::GainElement
{
public:
    SevenParameters()
    {
        for (int i = 0; i < 7; ++i)
            parameters.add(own.add(new SimpleParameter("p" + juce::String(i), 0.0, 1.0, 0.0)));
    }
    // The inherited list outlives own, because members are destroyed before the base class.
    // Emptying it here keeps it from holding pointers to deleted parameters.
    ~SevenParameters() override { parameters.clearQuick(); }

    juce::OwnedArray<SimpleParameter> own;
};
} // namespace

TEST(MultiFXChainElementViews, FallbackEditorIsOneRowOfTheFirstFiveParameters)
{
    SevenParameters element;
    juce::Component::SafePointer<juce::Component> previous;
    auto given = std::make_unique<juce::Component>();
    previous = given.get();
    auto editor = element.createEditor(std::move(given));
    EXPECT_EQ(previous.getComponent(), nullptr); // the component handed in is gone

    auto* gui = dynamic_cast<MultiFXGUI*>(editor.get());
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->getNumSliders(), 5);
    // Five squares of 28 pixels side by side make 5 * 28 = 140; the sixth and seventh parameter
    // get no slider.
    EXPECT_EQ(gui->getWidth(), 140);
    EXPECT_EQ(gui->getHeight(), 28);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(gui->getSlider(i)->getParameter(), element.own[i]);
        EXPECT_EQ(gui->getSlider(i)->getBounds(), juce::Rectangle<int>(28 * i, 0, 28, 28));
        EXPECT_TRUE(gui->getSlider(i)->isVisible());
    }

    // A change message rebuilds the row for the current parameters; a gone element leaves it inert.
    element.getParameterList().clearQuick();
    gui->changeListenerCallback(nullptr);
    EXPECT_EQ(gui->getNumSliders(), 0);
    EXPECT_EQ(gui->getWidth(), 0);
}

TEST(MultiFXChainElementViews, HooksOfTheStrip)
{
    auto strip = std::make_unique<Brevalto>();
    auto editor = strip->createEditor(nullptr);
    auto* gui = dynamic_cast<MultiFXGUI*>(editor.get());
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->getNumSliders(), 5);
    EXPECT_EQ(gui->getSlider(0)->getParameter(), &strip->getThreshold());
    EXPECT_EQ(gui->getSlider(4)->getParameter(), &strip->getMakeup());

    EXPECT_EQ(strip->createCustomEditor(), nullptr);
    EXPECT_EQ(strip->createToolbar(), nullptr);
    EXPECT_EQ(strip->createToolbarComponent(), nullptr);

    auto context = strip->createContextEditor();
    auto* contextEditor = dynamic_cast<MultiFXEditorII*>(context.get());
    ASSERT_NE(contextEditor, nullptr);
    EXPECT_EQ(contextEditor->getElement(), strip.get());
    ASSERT_NE(contextEditor->getEditor(), nullptr); // a grid of every parameter, for want of an own editor
    EXPECT_EQ(contextEditor->getEditor()->getNumSliders(), 18);

    auto row = strip->createListRowComponent();
    auto* rowView = dynamic_cast<MultiFXChainElemtGUI*>(row.get());
    ASSERT_NE(rowView, nullptr);
    EXPECT_EQ(rowView->getElement(), strip.get());
    EXPECT_EQ(rowView->getAudioItem(), strip.get());

    // Without groups of its own the strip reports a single unnamed one that carries the full
    // parameter list in the same order.
    const auto groups = strip->getParameterGroups();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_TRUE(groups[0].name.isEmpty());
    EXPECT_EQ(groups[0].parameters, strip->getParameters());
    EXPECT_EQ(groups[0].parameters.size(), 18);

    // Views outlive their element without touching it.
    strip.reset();
    // The emptied list in the test above led to a row without sliders. Here the element itself is
    // gone, so there is nothing to rebuild from and the five existing sliders stay.
    gui->changeListenerCallback(nullptr);
    EXPECT_EQ(gui->getNumSliders(), 5);
    EXPECT_EQ(contextEditor->getElement(), nullptr);
    EXPECT_EQ(rowView->getElement(), nullptr);
}
