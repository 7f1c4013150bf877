#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "FrameToolbar.h"
#include "Parameter.h"
#include "Product.h"
#include "ZOLTCommandTarget.h"
#include "ZOLTFrame.h"
#include "ZOLTFrameGUI.h"
#include "ZOLTHistory.h"
#include "support/EditorHarness.h"

HALVORK_SUITE_NEEDS_DISPLAY(EditorCommands);

namespace
{
constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
constexpr int shift = juce::ModifierKeys::shiftModifier;

EditorHarness::Options withoutSkin()
{
    EditorHarness::Options options;
    options.withSkins = false;
    return options;
}

// An edit as a control makes it: a named transaction on the editor's history.
Parameter& editedParameter(EditorHarness& ui, double value)
{
    auto& p = *ui.getFrame().getPluginParameters().getUnchecked(0);
    p.setValue(ui.getEditor().getHistory(), p.getName(), true, value);
    return p;
}

// Stands for the history buttons: a command target of its own inside the toolbar, holding the focus.
class FocusedCommandTarget : public juce::Component, public ZOLTCommandTarget
{
public:
    FocusedCommandTarget() : ZOLTCommandTarget(nullptr)
    {
        commandIDs.add(historyUndoCommand);
        commandIDs.add(historyRedoCommand);
        setWantsKeyboardFocus(true);
    }
    bool perform(const InvocationInfo& info) override
    {
        if (info.commandID == historyUndoCommand || info.commandID == historyRedoCommand)
            return true;
        return performViaNextTarget(info);
    }
};
} // namespace

TEST(EditorCommands, TheTableOfStandardCommands)
{
    struct Row
    {
        int id;
        const char* name;
        const char* category;
        int key, mods;
    };
    const Row rows[] = {
        { 3, "remove", "edit", juce::KeyPress::deleteKey, 0 },   { 4, "select all", "edit", 'a', ctrl },
        { 5, "save", "file", 's', ctrl },                        { 6, "save as", "file", 's', ctrl | shift },
        { 7, "new", "file", 'n', ctrl },                         { 8, "open", "file", 'o', ctrl },
        { 11, "group", "edit", 'y', ctrl },                      { 12, "quit", "file", 'q', ctrl },
        { 13, "preferences", "file", 'p', ctrl },                { 14, "toggle playback", "transport", juce::KeyPress::spaceKey, 0 },
        { 15, "toggle fullscreen", "view", juce::KeyPress::F11Key, 0 },
    };
    for (const auto& row : rows)
    {
        juce::ApplicationCommandInfo info(row.id);
        ZOLTCommandTarget::fillStandardCommandInfo(row.id, info);
        EXPECT_EQ(info.shortName, row.name);
        EXPECT_EQ(info.categoryName, row.category) << row.name;
        EXPECT_EQ(info.flags, 0) << row.name;
        ASSERT_EQ(info.defaultKeypresses.size(), 1) << row.name;
        EXPECT_EQ(info.defaultKeypresses[0], juce::KeyPress(row.key, juce::ModifierKeys(row.mods), 0)) << row.name;
    }
    juce::ApplicationCommandInfo fullscreen(15);
    ZOLTCommandTarget::fillStandardCommandInfo(15, fullscreen);
    EXPECT_EQ(fullscreen.description, "toggles fusslcreen");

    juce::ApplicationCommandInfo other(9);
    other.shortName = "kept";
    ZOLTCommandTarget::fillStandardCommandInfo(9, other);
    EXPECT_EQ(other.shortName, "kept");
}

TEST(EditorCommands, UndoAndRedoAreNamedAfterTheHistoryAndActiveOnlyWhenPossible)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& editor = ui.getEditor();
    juce::Array<juce::CommandID> ids;
    editor.getAllCommands(ids);
    EXPECT_EQ(ids, juce::Array<juce::CommandID>({ 5, 6, 8, 7, 9, 10, 12, 13, 15 }));

    juce::ApplicationCommandInfo undo(9), redo(10);
    editor.getCommandInfo(9, undo);
    EXPECT_EQ(undo.shortName, "undo: ");
    EXPECT_NE(undo.flags & juce::ApplicationCommandInfo::isDisabled, 0);

    auto& p = editedParameter(ui, 1.0);
    juce::ApplicationCommandInfo undo2(9);
    editor.getCommandInfo(9, undo2);
    EXPECT_EQ(undo2.shortName, "undo: change \"" + p.getName() + "\"");
    EXPECT_EQ(undo2.description, undo2.shortName);
    EXPECT_EQ(undo2.categoryName, "edit");
    EXPECT_EQ(undo2.flags & juce::ApplicationCommandInfo::isDisabled, 0);
    EXPECT_EQ(undo2.defaultKeypresses[0], juce::KeyPress('z', juce::ModifierKeys(ctrl), 0));
    editor.getCommandInfo(10, redo);
    EXPECT_EQ(redo.shortName, "redo: ");
    EXPECT_NE(redo.flags & juce::ApplicationCommandInfo::isDisabled, 0);

    // Commands that would do nothing are shown inactive, not reported as done.
    for (int id : { 6, 8, 13 })
    {
        juce::ApplicationCommandInfo info(id);
        editor.getCommandInfo(id, info);
        EXPECT_NE(info.flags & juce::ApplicationCommandInfo::isDisabled, 0) << id;
    }
}

TEST(EditorCommands, CtrlZAndCtrlYUndoAndRedoParameterEditsWhereverTheFocusIs)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& p = *ui.getFrame().getPluginParameters().getUnchecked(0);
    const double before = p.getValue();
    const double first = p.getMinimum() == before ? p.getMaximum() : p.getMinimum();
    editedParameter(ui, first);
    // What the parameter holds (a stepped one rounds).
    const double second = editedParameter(ui, (p.getMinimum() + p.getMaximum()) / 2.0).getValue();
    ASSERT_NE(second, first);

    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_DOUBLE_EQ(p.getValue(), first);
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_DOUBLE_EQ(p.getValue(), before);
    EXPECT_FALSE(ui.pressCtrl('z')); // nothing left: the command is inactive
    EXPECT_TRUE(ui.pressCtrl('y'));
    EXPECT_DOUBLE_EQ(p.getValue(), first);

    // Focus inside a command target of its own (the history buttons) still reaches the editor.
    FocusedCommandTarget buttons;
    ui.getEditor().getToolbar()->addAndMakeVisible(buttons);
    buttons.setBounds(0, 0, 40, 20);
    buttons.grabKeyboardFocus();
    ASSERT_TRUE(ui.pumpUntil([&] { return buttons.hasKeyboardFocus(false); }));
    EXPECT_TRUE(ui.pressCtrl('y'));
    EXPECT_DOUBLE_EQ(p.getValue(), second);
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_DOUBLE_EQ(p.getValue(), first);
}

TEST(EditorCommands, EveryDefaultKeyReachesItsAction)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& frame = ui.getFrame();
    auto* history = frame.getHistory();

    // Ctrl+S: asks for a file and writes the product's state into it.
    const auto saved = ui.getFolders().root.getChildFile("saved.xml");
    ui.fileToSaveTo = saved;
    EXPECT_TRUE(ui.pressCtrl('s'));
    EXPECT_EQ(ui.saveQuestions, 1);
    auto xml = juce::parseXML(saved);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getTagName(), frame.getProduct()->getName());
    EXPECT_EQ(xml->getNumChildElements(), 1);
    EXPECT_TRUE(saved.loadFileAsString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(ui.reportedSaveFailures.isEmpty());

    // A failed write is reported; a cancelled question writes and reports nothing.
    const auto unwritable = ui.getFolders().root.getChildFile("no such folder").getChildFile("x.xml");
    ui.fileToSaveTo = unwritable;
    EXPECT_TRUE(ui.pressCtrl('s'));
    EXPECT_EQ(ui.reportedSaveFailures, juce::Array<juce::File>({ unwritable }));
    ui.fileToSaveTo = juce::File();
    EXPECT_TRUE(ui.pressCtrl('s'));
    EXPECT_EQ(ui.saveQuestions, 3);
    EXPECT_EQ(ui.reportedSaveFailures.size(), 1);

    // Ctrl+Q: asks the application to quit, without resetting the product or the history first.
    auto& p = editedParameter(ui, frame.getPluginParameters().getUnchecked(0)->getMaximum());
    const double edited = p.getValue();
    EXPECT_TRUE(ui.pressCtrl('q'));
    EXPECT_EQ(ui.quitRequests, 1);
    EXPECT_DOUBLE_EQ(p.getValue(), edited);
    EXPECT_TRUE(history->canUndo());

    // Ctrl+N: the product resets and the history empties.
    EXPECT_TRUE(ui.pressCtrl('n'));
    EXPECT_FALSE(history->canUndo());

    // F11: the full-screen flag flips with a change message each time.
    EXPECT_FALSE(frame.fullscreen);
    EXPECT_TRUE(ui.press(juce::KeyPress(juce::KeyPress::F11Key)));
    EXPECT_TRUE(frame.fullscreen);
    EXPECT_TRUE(ui.press(juce::KeyPress(juce::KeyPress::F11Key)));
    EXPECT_FALSE(frame.fullscreen);

    // Commands without an action, and those no target offers, use no key.
    EXPECT_FALSE(ui.press(juce::KeyPress('s', juce::ModifierKeys(ctrl | shift), 0)));
    EXPECT_FALSE(ui.pressCtrl('o'));
    EXPECT_FALSE(ui.pressCtrl('p'));
    EXPECT_FALSE(ui.pressCtrl('a'));
    EXPECT_FALSE(ui.press(juce::KeyPress(juce::KeyPress::spaceKey)));
    EXPECT_EQ(ui.saveQuestions, 3);
    EXPECT_EQ(ui.quitRequests, 1);
}

TEST(EditorCommands, KeyMappingsLeaveWithTheEditorAndComeBackWithANewOne)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& window = ui.getWindow().getWindow();
    EXPECT_EQ(ui.getEditor().getKeyMappingWindow(), &window);
    auto& p = *ui.getFrame().getPluginParameters().getUnchecked(0);
    const double before = p.getValue();

    // As "Reset to default state" does: the editor goes, the window stays.
    ui.deleteEditor();
    EXPECT_FALSE(ui.pressCtrl('q'));
    EXPECT_FALSE(ui.pressCtrl('z'));
    EXPECT_EQ(ui.quitRequests, 0);

    ui.makeEditor();
    EXPECT_EQ(ui.getEditor().getKeyMappingWindow(), &window);
    editedParameter(ui, p.getMaximum() == before ? p.getMinimum() : p.getMaximum());
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_DOUBLE_EQ(p.getValue(), before);
    EXPECT_TRUE(ui.pressCtrl('q'));
    EXPECT_EQ(ui.quitRequests, 1);

    // Taken out of the window (its parent changes), the editor takes its keys along.
    ui.getWindow().setComponent(nullptr);
    EXPECT_EQ(ui.getEditor().getKeyMappingWindow(), nullptr);
    EXPECT_FALSE(ui.pressCtrl('q'));
    EXPECT_EQ(ui.quitRequests, 1);
    ui.getWindow().setComponent(&ui.getEditor());
    EXPECT_TRUE(ui.pressCtrl('q'));
    EXPECT_EQ(ui.quitRequests, 2);
}

// The shell's "Reset to default state" deletes the editor and the processor but keeps the window: a key
// pressed then reaches no deleted mappings, and the new editor's keys work.
TEST(EditorCommands, KeysAfterResetToDefaultState)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    ui.resetToDefaultState([&ui] {
        EXPECT_FALSE(ui.pressCtrl('z'));
        EXPECT_FALSE(ui.pressCtrl('q'));
    });
    EXPECT_EQ(ui.quitRequests, 0);
    EXPECT_EQ(ui.getEditor().getKeyMappingWindow(), &ui.getWindow().getWindow());
    EXPECT_TRUE(ui.pressCtrl('q'));
    EXPECT_EQ(ui.quitRequests, 1);
    auto& p = *ui.getFrame().getPluginParameters().getUnchecked(0);
    const double before = p.getValue();
    editedParameter(ui, p.getMaximum() == before ? p.getMinimum() : p.getMaximum());
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_DOUBLE_EQ(p.getValue(), before);
}
