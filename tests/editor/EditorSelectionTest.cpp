#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioItem.h"
#include "AudioItemComp.h"
#include "AudioItemList.h"
#include "ContextEditorManagerScene.h"
#include "OwnedList.h"
#include "ZOLTFrame.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTHistory.h"
#include "support/EditorHarness.h"

HALVORK_SUITE_NEEDS_DISPLAY(EditorSelection);

namespace
{
class Item : public AudioItem
{
public:
    explicit Item(const juce::String& n) { setName(n); }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
};

class Items : public OwnedList<ListItem>, public AudioItemList
{
public:
    AudioItem* createItem(const juce::XmlElement&, int, int) override { return nullptr; }
};
} // namespace

// A click on an item's row makes it the selected source of the editor's current scene; removing it to the
// trash withdraws it, and undoing the removal (Ctrl+Z) makes it the selected one again.
TEST(EditorSelection, AClickSelectsAndUndoingARemovalSelectsAgain)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness::Options options;
    options.withSkins = false;
    EditorHarness ui(options);
    auto& editor = ui.getEditor();
    auto* manager = editor.getContextEditorManager();
    ASSERT_EQ(manager, &ui.getFrame().contextEditorManager);
    auto* scene = manager->getCurrentScene();
    ASSERT_EQ(scene, &ui.getFrame().scene);

    Items items;
    auto* first = new Item("first");
    auto* second = new Item("second");
    first->moveTo(&items, -1, nullptr);
    second->moveTo(&items, -1, nullptr);
    AudioItemComp firstRow(first), secondRow(second);
    int y = 40;
    for (auto* row : { &firstRow, &secondRow })
    {
        editor.getProductView()->addAndMakeVisible(*row);
        row->setBounds(600, y, 200, 24);
        y += 30;
    }
    // Shown, but not clicked: in no stack yet.
    EXPECT_TRUE(scene->getStack().isEmpty());

    ui.click(firstRow);
    EXPECT_TRUE(scene->isTop(first));
    ui.click(secondRow);
    EXPECT_TRUE(scene->isTop(second));
    ui.click(firstRow);
    EXPECT_TRUE(scene->isTop(first));
    EXPECT_EQ(scene->getStack().size(), 2);

    auto* history = editor.getHistory();
    history->beginNewTransaction("remove first");
    first->moveToTrash(history);
    EXPECT_FALSE(scene->getStack().contains(first));
    EXPECT_TRUE(scene->isTop(second));

    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_EQ(items.size(), 2);
    EXPECT_TRUE(scene->isTop(first));
    // Redo removes it again, and undo brings it back on top once more.
    EXPECT_TRUE(ui.pressCtrl('y'));
    EXPECT_FALSE(scene->getStack().contains(first));
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_TRUE(scene->isTop(first));

    // Removing a source that is not selected and taking it back leaves the selection alone.
    history->beginNewTransaction("remove second");
    second->moveToTrash(history);
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_TRUE(scene->isTop(first));
    EXPECT_FALSE(scene->getStack().contains(second));
}
