/*
 * Checks a parameter's option menu from both ends: the items written into a juce::PopupMenu, and
 * what a result number does once it is handed to applyOptionsMenuResult. No menu is opened;
 * itemsOf flattens a built menu into plain structs and the tests pass result numbers themselves.
 * Where undo matters, the slider is first added to an Editor, because the pick finds its history
 * through the component the slider sits in.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "HistorySource.h"
#include "OnOffParameter.h"
#include "ParameterOptionHandler.h"
#include "ParameterSlider.h"
#include "TargetChannelParameter.h"
#include "ZOLTHistory.h"

namespace
{
// The editor a slider lives in: it offers the history.
struct Editor : juce::Component, HistorySource
{
    ZOLTHistory* getHistory() override { return &history; }
    ZOLTHistory history;
};

struct MenuItem
{
    int id;
    juce::String text;
    bool ticked, separator, header;
};

// The iterator stays on the top level, so a submenu would show up as one entry. next() has to run
// before the first getItem().
std::vector<MenuItem> itemsOf(const juce::PopupMenu& menu)
{
    std::vector<MenuItem> items;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& i = it.getItem();
        items.push_back({ i.itemID, i.text, i.isTicked, i.isSeparator, i.isSectionHeader });
    }
    return items;
}

// Returning true claims the pick, which keeps the parameter from setting the option's value
// itself.
struct TakesOverPicks : ParameterOptionHandler
{
    bool optionPicked(Parameter*, ParameterOption* option) override
    {
        picked = option;
        return true;
    }
    ParameterOption* picked = nullptr;
};
}

TEST(ParameterOptionsMenu, OptionItemsFollowTheBaseIdWithTheCurrentOneTicked)
{
    OnOffParameter p("power", true);
    juce::PopupMenu menu;
    // The first option gets base + 1 and the return value is the next free id: 10 with two options
    // uses 11 and 12 and returns 13. Without options nothing is added, and base 0 returns 1.
    EXPECT_EQ(p.addOptionsToMenu(menu, 10), 13);
    const auto items = itemsOf(menu);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 11);
    EXPECT_EQ(items[0].text, "off");
    EXPECT_FALSE(items[0].ticked);
    EXPECT_EQ(items[1].id, 12);
    EXPECT_EQ(items[1].text, "on");
    EXPECT_TRUE(items[1].ticked);

    SimpleParameter plain("plain", 0.0, 1.0, 0.0);
    juce::PopupMenu none;
    EXPECT_EQ(plain.addOptionsToMenu(none, 0), 1);
    EXPECT_TRUE(itemsOf(none).empty());
}

TEST(ParameterOptionsMenu, MenuHoldsTheOptionsAndNoModulationEntries)
{
    TargetChannelParameter p;
    // The value 2 matches the third option, "right", so the tick is expected at index 2, whose
    // item id is 3.
    p.setValue(nullptr, {}, true, 2.0);
    ParameterSlider slider(&p, {}, false);
    const auto items = itemsOf(p.createOptionsMenu(&slider));

    ASSERT_EQ(items.size(), 6u);
    const char* names[] = { "all", "left", "right", "mid", "side" };
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(items[(size_t) i].id, i + 1);
        EXPECT_EQ(items[(size_t) i].text, names[i]);
        EXPECT_EQ(items[(size_t) i].ticked, i == 2);
    }
    EXPECT_TRUE(items[5].separator);
}

TEST(ParameterOptionsMenu, PickingAnOptionIsOneUndoableStep)
{
    Editor editor;
    OnOffParameter p("power", true);
    ParameterSlider slider(&p, {}, false);
    editor.addAndMakeVisible(slider);

    // The press on the slider opens the gesture's transaction.
    editor.history.beginNewTransaction("power");
    // Result 1 stands for option index 0, "off". The pick joins the transaction opened above, so a
    // single undo empties the history.
    p.applyOptionsMenuResult(1, &slider);
    EXPECT_EQ(p.getValue(), 0.0);

    EXPECT_TRUE(editor.history.undo());
    EXPECT_EQ(p.getValue(), 1.0);
    EXPECT_FALSE(editor.history.canUndo());
    EXPECT_TRUE(editor.history.redo());
    EXPECT_EQ(p.getValue(), 0.0);
}

TEST(ParameterOptionsMenu, DismissedOrUnknownResultsChangeNothing)
{
    Editor editor;
    TargetChannelParameter p;
    ParameterSlider slider(&p, {}, false);
    editor.addAndMakeVisible(slider);
    editor.history.beginNewTransaction("chan");

    // Five options make 1 to 5 the valid results. JUCE reports 0 for a dismissed menu, and 6 is
    // the first id past the last option.
    for (int result : { 0, -1, 6, 99, 100, 1000 })
    {
        p.applyOptionsMenuResult(result, &slider);
        EXPECT_EQ(p.getValue(), 0.0) << result;
    }
    EXPECT_EQ(editor.history.getNumActionsInCurrentTransaction(), 0);

    // A valid result on the same slider shows that the ones above were really ignored: 5 is index
    // 4, "side".
    p.applyOptionsMenuResult(5, &slider);
    EXPECT_EQ(p.getValue(), 4.0);
    EXPECT_EQ(p.getText(), "side");
}

TEST(ParameterOptionsMenu, AHandlerThatTakesThePickLeavesTheValue)
{
    TakesOverPicks handler;
    int data = 0;
    SimpleParameter p("mode", 0.0, 3.0, 0.0);
    p.addOption(new ParameterOption("plain", nullptr, nullptr, 0.0));
    p.addOption(new ParameterOption("special", &handler, &data, 3.0));
    ParameterSlider slider(&p, {}, false);

    // Result 2 picks "special", which would set 3.0 had the handler declined. The option's data is
    // still reported as selected although the value stays at 0.
    p.applyOptionsMenuResult(2, &slider);
    EXPECT_EQ(handler.picked, p.getOptions()[1]);
    EXPECT_EQ(p.getValue(), 0.0);
    EXPECT_EQ(p.getSelectedOptionData(), &data);
}

TEST(ParameterOptionsMenu, WithoutAHistoryThePickStillSetsTheValue)
{
    OnOffParameter p("power", false);
    ParameterSlider slider(&p, {}, false);
    p.applyOptionsMenuResult(2, &slider);
    EXPECT_EQ(p.getValue(), 1.0);
}
