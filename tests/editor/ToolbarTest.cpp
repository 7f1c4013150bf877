/*
 * Drives the toolbar in a running editor and checks its layout, settings panel, history buttons,
 * preset bar, name dragging and restored snapshots. Each test builds its own editor without skins
 * and works from the controls that toolbarOf reaches. Changes to undo come from edit(), which
 * writes the element's first quick parameter through the frame's history, so the tests can follow
 * one step through the history, the buttons' labels and the parameter's value. Buttons and labels
 * catch up through the message loop, so the tests pump before they read them.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "MultiFxToolbar.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"
#include "PresetListGUI.h"
#include "SnapshotListGUI.h"
#include "ToolbarSlider.h"
#include "ToolbarTestTools.h"
#include "ZOLTFrame.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "ZOLTFrameGUI.h"
#include "support/EditorHarness.h"
#include "support/RecordingGraphicsContext.h"
#include "support/TestPictures.h"

HALVORK_SUITE_NEEDS_DISPLAY(Toolbar);

namespace
{
EditorHarness::Options withoutSkin()
{
    EditorHarness::Options options;
    options.withSkins = false;
    return options;
}

MultiFxToolbar& toolbarOf(EditorHarness& ui)
{
    auto* toolbar = dynamic_cast<MultiFxToolbar*>(ui.getEditor().getToolbar());
    EXPECT_NE(toolbar, nullptr);
    return *toolbar;
}

using R = juce::Rectangle<int>;

// The cells of the first row, left to right, as the layout places them.
std::vector<R> firstRowCells(MultiFxToolbar& t)
{
    // The preset bar is left out because it is no cell. The history group is one entry but two
    // cells wide, so with two element sliders this gives nine rectangles for ten cells.
    std::vector<R> cells = { t.getPowerSwitch()->getBounds(), t.getSettingsButton().getBounds(),
                             t.getDrySlider()->getBounds(), t.getWetSlider()->getBounds() };
    for (int i = 0; i < t.getNumElementSliders(); ++i)
        cells.push_back(t.getElementSlider(i)->getBounds());
    cells.push_back(t.getHistoryGroup().getBounds());
    cells.push_back(t.getHelpSwitch()->getBounds());
    cells.push_back(t.getAboutButton().getBounds());
    return cells;
}

Parameter& editedParameter(ZOLTFrame& frame)
{
    auto* product = dynamic_cast<MultiFxFrame&>(frame).getMultiFxProduct();
    return *product->getElement()->getQuickParameters()[0];
}

// Writes the value as one named undo step, at a fraction of the parameter's range: for a range of
// -60 to 0, a fraction of 0.3 gives -60 + 0.3 * 60 = -42.
void edit(ZOLTFrame& frame, double fraction)
{
    auto& p = editedParameter(frame);
    // Held until the function returns, so the value and its history entry are written under the
    // frame's lock.
    const juce::ScopedLock sl(frame.getLock());
    p.setValue(frame.getHistory(), "threshold edit", true, p.getMinimum() + fraction * (p.getMaximum() - p.getMinimum()));
}
} // namespace

TEST(Toolbar, ChannelStripToolbarHasTenCellsInOneRowOrTwo)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& t = toolbarOf(ui);
    // These three may be null, and firstRowCells dereferences the sliders, so the test has to stop
    // here if one is missing.
    ASSERT_NE(t.getPresetBar(), nullptr);
    ASSERT_NE(t.getDrySlider(), nullptr);
    ASSERT_NE(t.getWetSlider(), nullptr);
    EXPECT_EQ(t.getNumCells(), 10);
    EXPECT_EQ(t.getNumElementSliders(), 2);
    // The break lies between 479 and 480 pixels. Two rows are 57 high: 28 for the cells and 29 for
    // the preset bar.
    EXPECT_EQ(t.getNumRows(479), 2);
    EXPECT_EQ(t.getNumRows(480), 1);
    EXPECT_EQ(t.getPreferredHeight(479), 57);
    EXPECT_EQ(t.getPreferredHeight(480), 28);
    EXPECT_EQ(t.getSettingsButton().getComponentID(), "GlobalSettings");
    EXPECT_EQ(t.getAboutButton().getComponentID(), "AboutButton");
    EXPECT_EQ(t.getHistoryGroup().getUndoButton().getComponentID(), "UndoButton");
    EXPECT_EQ(t.getHistoryGroup().getRedoButton().getComponentID(), "RedoButton");

    // One row at the editor's 900 pixels: ten cells of 28, the history group two of them (undo and redo
    // halve it); the preset bar takes the other 620. Clearing has no cell: its command (Ctrl+N) reaches it.
    ASSERT_EQ(ui.getEditor().getWidth(), 900);
    EXPECT_EQ(t.getBounds(), R(0, 0, 900, 28));
    const auto one = firstRowCells(t);
    // The six left cells end at 6 * 28 = 168, where the preset bar starts; it ends at 168 + 620 =
    // 788, where the history group starts.
    const std::vector<R> expected = { R(0, 0, 28, 28),   R(28, 0, 28, 28),  R(56, 0, 28, 28),  R(84, 0, 28, 28),
                                      R(112, 0, 28, 28), R(140, 0, 28, 28), R(788, 0, 56, 28), R(844, 0, 28, 28),
                                      R(872, 0, 28, 28) };
    EXPECT_EQ(one, expected);
    EXPECT_EQ(t.getPresetBar()->getBounds(), R(168, 0, 620, 28));
    // These bounds are relative to the history group, so undo starts at 0 although the group
    // itself stands at 788.
    EXPECT_EQ(t.getHistoryGroup().getUndoButton().getBounds(), R(0, 0, 28, 28));
    EXPECT_EQ(t.getHistoryGroup().getRedoButton().getBounds(), R(28, 0, 28, 28));
    EXPECT_TRUE(t.getHistoryGroup().getClearButton().getBounds().isEmpty());
    // Gives Ctrl+N something to clear; with an empty history the last check would pass whatever
    // the key did.
    edit(ui.getFrame(), 0.3);
    ASSERT_TRUE(ui.getFrame().getHistory()->canUndo());
    EXPECT_TRUE(ui.pressCtrl('n'));
    EXPECT_FALSE(ui.getFrame().getHistory()->canUndo()) << "Ctrl+N clears the history";

    // Two rows (the rows follow the width of the toolbar's parent): the same cells, half the height, centred
    // on the first row; the preset bar below at full width.
    juce::Component parent;
    parent.setSize(470, 57);
    MultiFxToolbar narrow(dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct());
    parent.addAndMakeVisible(narrow);
    // A width of 0 leaves the choice to the parent, whose 470 pixels are below 480. The parent
    // therefore needs its size, and the toolbar its place in it, before the height is asked for.
    narrow.setBounds(0, 0, 470, narrow.getPreferredHeight(0));
    EXPECT_EQ(narrow.getHeight(), 57);
    const auto two = firstRowCells(narrow);
    // Centring leaves (470 - 280) / 2 = 95 pixels on the left, so the cells run from 95 to 375.
    int x = (470 - 280) / 2;
    for (size_t i = 0; i < two.size(); ++i)
    {
        EXPECT_EQ(two[i].getPosition(), juce::Point<int>(x, 0)) << "cell " << i;
        EXPECT_EQ(two[i].getHeight(), 28);
        // Advancing by the real width covers the double-width history group, so any gap or overlap
        // shows up at the next entry.
        x += two[i].getWidth();
    }
    EXPECT_EQ(x, (470 - 280) / 2 + 280);
    EXPECT_EQ(narrow.getPresetBar()->getBounds(), R(0, 28, 470, 29));

    // Narrower than the cells: they start at the left edge instead of beyond it.
    parent.setSize(250, 57);
    // Centring alone would give (250 - 280) / 2 = -15 and cut into the power switch.
    narrow.setBounds(0, 0, 250, 57);
    EXPECT_EQ(narrow.getPowerSwitch()->getBounds(), R(0, 0, 28, 28));
    // The tenth cell starts at 252, already past the toolbar's 250 pixels: cells keep their size
    // and run off the right edge instead of shrinking.
    EXPECT_EQ(narrow.getAboutButton().getBounds(), R(9 * 28, 0, 28, 28));
    EXPECT_EQ(narrow.getPresetBar()->getBounds(), R(0, 28, 250, 29));

    // Without a parent the rows follow the display's width.
    MultiFxToolbar loose(dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct());
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    ASSERT_NE(display, nullptr);
    // The expectation is computed from the display the test runs on, with the same limit of 480
    // pixels.
    EXPECT_EQ(loose.getNumRows(0), display->userArea.getWidth() < 480 ? 2 : 1);
}

TEST(Toolbar, SettingsButtonOpensAndClosesThePanelAndTheAboutButtonAsksForTheAboutScreen)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& t = toolbarOf(ui);

    ui.click(t.getSettingsButton());
    ui.pump();
    // Found by its ID in the window, then compared with the toolbar's own pointer, so a second
    // panel under the same ID would be noticed.
    auto* panel = dynamic_cast<juce::PropertyPanel*>(ui.find("AdvancedSettings"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, t.getSettingsPanel());
    EXPECT_TRUE(panel->isShowing());
    EXPECT_TRUE(t.getSettingsButton().getToggleState());
    EXPECT_FALSE(panel->getSectionNames().isEmpty());
    EXPECT_TRUE(panel->getSectionNames().contains("global settings")) << panel->getSectionNames().joinIntoString(", ");
    ui.pump();
    ui.snapshot("toolbar", "settings-open");

    ui.click(t.getSettingsButton());
    ui.pump();
    EXPECT_FALSE(t.getSettingsButton().getToggleState());
    // Closing may either delete the panel or only hide it; both count as closed.
    EXPECT_TRUE(t.getSettingsPanel() == nullptr || ! t.getSettingsPanel()->isShowing());

    // Checked before the click too, so that the request can only stem from the button.
    EXPECT_FALSE(ui.getFrame().isAboutRequested());
    ui.click(t.getAboutButton());
    EXPECT_TRUE(ui.getFrame().isAboutRequested());
}

TEST(Toolbar, HistoryButtonsNameTheNextStepAndUndoAndRedoIt)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& group = toolbarOf(ui).getHistoryGroup();
    auto& frame = ui.getFrame();
    auto& undo = group.getUndoButton();
    auto& redo = group.getRedoButton();
    // Starts from an empty history, so the single edit below is the only step, and undoing it must
    // disable the undo button again.
    frame.getHistory()->clear();
    ui.pump();
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_FALSE(redo.isEnabled());
    EXPECT_EQ(undo.getTooltip(), "undo: ");
    EXPECT_EQ(redo.getTooltip(), "redo: ");

    const double before = editedParameter(frame).getValue();
    edit(frame, 0.9);
    const double after = editedParameter(frame).getValue();
    // The button learns of the edit through a message, so its state and tooltip lag behind the
    // history until the loop has run.
    ui.pumpUntil([&] { return undo.isEnabled(); });
    const auto name = frame.getHistory()->getUndoDescription();
    // Only containment is asked for, so the history may add to the name given by edit(); the
    // labels below must then repeat the full description.
    EXPECT_TRUE(name.contains("threshold edit")) << name;
    EXPECT_EQ(undo.getTooltip(), "undo: " + name);
    EXPECT_EQ(undo.getButtonText(), "undo: " + name);

    ui.click(undo);
    EXPECT_DOUBLE_EQ(editedParameter(frame).getValue(), before);
    ui.pumpUntil([&] { return redo.isEnabled(); });
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_EQ(redo.getTooltip(), "redo: " + name);
    ui.click(redo);
    EXPECT_DOUBLE_EQ(editedParameter(frame).getValue(), after);

    // The commands click the buttons, which arrives asynchronously.
    juce::ApplicationCommandTarget::InvocationInfo info(ZOLTCommandTarget::historyUndoCommand);
    EXPECT_TRUE(group.perform(info));
    // The result of the wait is ignored; if the click never arrives, the comparison after it
    // reports the failure.
    ui.pumpUntil([&] { return editedParameter(frame).getValue() == before; });
    EXPECT_DOUBLE_EQ(editedParameter(frame).getValue(), before);
    // A different command from historyUndoCommand. The group must answer false to what it does not
    // handle, so that it does not claim the command as done.
    EXPECT_FALSE(group.perform(juce::ApplicationCommandTarget::InvocationInfo(ZOLTCommandTarget::undoCommand)));
    juce::ApplicationCommandInfo commandInfo(ZOLTCommandTarget::historyRedoCommand);
    group.getCommandInfo(ZOLTCommandTarget::historyRedoCommand, commandInfo);
    EXPECT_EQ(commandInfo.shortName, "redo");
    EXPECT_EQ(commandInfo.categoryName, "edit");
    // Stops the test when there is no key, because the next line reads element 0.
    ASSERT_EQ(commandInfo.defaultKeypresses.size(), 1);
    EXPECT_EQ(commandInfo.defaultKeypresses[0], juce::KeyPress('y', juce::ModifierKeys::ctrlModifier, 0));

    // Ctrl+Z with the focus in the history buttons still reaches the editor.
    ui.pumpUntil([&] { return redo.isEnabled(); });
    redo.grabKeyboardFocus();
    ui.pumpUntil([&] { return redo.hasKeyboardFocus(true); });
    // Redo comes first because the step was just undone by the command; Ctrl+Z then has that same
    // step to take back.
    EXPECT_TRUE(ui.pressCtrl('y'));
    EXPECT_DOUBLE_EQ(editedParameter(frame).getValue(), after);
    EXPECT_TRUE(ui.pressCtrl('z'));
    EXPECT_DOUBLE_EQ(editedParameter(frame).getValue(), before);

    // Clearing asks first: Cancel keeps the history, OK leaves nothing to undo or redo.
    edit(frame, 0.5);
    // The answer is passed in directly, so no dialog has to be operated. Cancel is tried first, as
    // nothing would be left to keep after OK.
    group.applyClearAnswer(false);
    EXPECT_TRUE(frame.getHistory()->canUndo());
    group.applyClearAnswer(true);
    EXPECT_FALSE(frame.getHistory()->canUndo());
    EXPECT_FALSE(frame.getHistory()->canRedo());
    ui.pumpUntil([&] { return ! undo.isEnabled(); });
    EXPECT_EQ(undo.getTooltip(), "undo: ");
}

TEST(Toolbar, PresetBarInTheToolbarSavesStepsAndMarksChanges)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& frame = ui.getFrame();
    auto& bar = *toolbarOf(ui).getPresetBar();
    auto* list = bar.getList();
    // The two presets need different values, and "high" is saved last so that it is the current
    // one when the stepping starts.
    edit(frame, 0.1);
    ASSERT_NE(list->saveToFile(list->getUserFolder().getChildFile("low")), nullptr);
    edit(frame, 0.9);
    ASSERT_NE(list->saveToFile(list->getUserFolder().getChildFile("high")), nullptr);
    ui.pump();
    EXPECT_EQ(bar.getBrowserButton().getButtonText(), "high");
    // Full opacity marks a preset without changes since it was saved or loaded; further down, an
    // edit halves it and undoing that edit restores it.
    EXPECT_NEAR(bar.getBrowserButton().getAlpha(), 1.0f, 0.01f);

    // Stepping to the other file through the bar's buttons, found in the window by their IDs.
    const auto files = list->getAllPresetFiles();
    // Picks the arrow that leads to "low" in either order. Listed as high, low, the current index
    // is 0 and Next is right; listed as low, high, it is 1 and Prev is. Neither case depends on
    // wrapping round at the ends.
    auto* step = ui.find(files.indexOf(list->getLastFile()) == 0 ? "PresetNext" : "PresetPrev");
    ASSERT_NE(step, nullptr);
    ui.click(*step);
    ui.pump();
    EXPECT_EQ(bar.getBrowserButton().getButtonText(), "low");
    // Loading a preset is itself an undo step, and the history button in the same toolbar must
    // name it.
    EXPECT_EQ(frame.getHistory()->getUndoDescription(), "change preset");
    EXPECT_EQ(toolbarOf(ui).getHistoryGroup().getUndoButton().getTooltip(), "undo: change preset");

    edit(frame, 0.5);
    ui.pump();
    EXPECT_NEAR(bar.getBrowserButton().getAlpha(), 0.5f, 0.01f);
    // Takes back only the edit, not the preset change beneath it, so the bar shows an unchanged
    // preset again.
    ui.click(toolbarOf(ui).getHistoryGroup().getUndoButton());
    ui.pump();
    EXPECT_NEAR(bar.getBrowserButton().getAlpha(), 1.0f, 0.01f);

    ui.click(bar.getSnapshotButton());
    ui.click(bar.getSnapshotButton());
    EXPECT_EQ(list->getNumSnapshots(), 2);
    ui.pump();
    ui.snapshot("toolbar", "editor-900");
}

TEST(Toolbar, PictureInTwoRows)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto* product = dynamic_cast<MultiFxFrame&>(ui.getFrame()).getMultiFxProduct();
    // This toolbar stands outside the editor, so the host above it has to supply the history and
    // the lock.
    toolbartest::Host host(ui.getFrame());
    // Sized before the toolbar is added: Host::resized would stretch its first child over the
    // whole area, and here it finds none yet. The 460 pixels lie below the limit of 480 for one
    // row.
    host.setSize(460, 57);
    MultiFxToolbar t(product);
    host.addAndMakeVisible(t);
    t.setBounds(0, 0, 460, t.getPreferredHeight(0));
    auto* list = t.getPresetBar()->getList();
    list->addSnapshot();
    list->addSnapshot();
    TestWindow window(host, { 100, 700 });
    ui.pump();
    EXPECT_EQ(t.getHeight(), 57);
    // Drawn at double scale, so the picture is 920 by 114 pixels. It is written for people to look
    // at; the test only checks that the file exists.
    const auto file = saveTestPicture(t.createComponentSnapshot(t.getLocalBounds(), true, 2.0f), "toolbar", "two-rows");
    EXPECT_TRUE(file.existsAsFile());
}

TEST(Toolbar, PowerAndHelpSwitchesEditTheFramesSwitchesAsUndoSteps)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& t = toolbarOf(ui);
    auto& frame = ui.getFrame();
    frame.getHistory()->clear();
    ASSERT_FALSE(frame.isBypassed());
    // Compares addresses: the switches must work on the frame's own parameters, not on others with
    // equal values.
    EXPECT_EQ(t.getPowerSwitch()->getParameter(), &frame.power);
    EXPECT_EQ(t.getHelpSwitch()->getParameter(), &frame.showHelp);
    auto* element = dynamic_cast<MultiFxFrame&>(frame).getMultiFxProduct()->getElement();
    EXPECT_EQ(t.getDrySlider()->getParameter(), &element->getDryParameter());
    EXPECT_EQ(t.getWetSlider()->getParameter(), &element->getWetParameter());

    ui.click(*t.getPowerSwitch());
    EXPECT_TRUE(frame.isBypassed());
    EXPECT_TRUE(frame.getHistory()->canUndo());
    {
        // The undo writes the parameter back, so it takes the frame's lock just as edit() does;
        // the block releases it before the state is read.
        const juce::ScopedLock sl(frame.getLock());
        frame.getHistory()->undo();
    }
    EXPECT_FALSE(frame.isBypassed());

    // The starting value is not assumed, only that a click changes it.
    const double help = frame.showHelp.getValue();
    ui.click(*t.getHelpSwitch());
    EXPECT_NE(frame.showHelp.getValue(), help);
}

TEST(Toolbar, DraggingThePresetNameDragsTheList)
{
    ASSERT_TRUE(TestDisplay::require());
    EditorHarness ui(withoutSkin());
    auto& bar = *toolbarOf(ui).getPresetBar();
    auto& name = bar.getBrowserButton();
    auto& container = ui.getEditor();
    const auto start = name.getLocalBounds().getCentre();
    // Press, two moves and release are separate steps because a drag starts from movement with the
    // button held; the second move goes well beyond a slight jitter of the hand.
    ui.press(name, start);
    ui.dragTo(name, start + juce::Point<int>(10, 0));
    ui.dragTo(name, start + juce::Point<int>(30, 40));
    EXPECT_TRUE(container.isDragAndDropActive());
    auto* drag = GrovlinTreeItemDragAndDropComponent::getInstance();
    // The drag must come from the whole preset bar, although the mouse went down on the name
    // button inside it.
    EXPECT_EQ(drag->getSourceComponent(), &bar);
    EXPECT_EQ(drag->getUndoHistory(), ui.getFrame().getHistory());
    ui.release(name, start + juce::Point<int>(30, 40));
    // The drag ends some time after the release, hence the wait of up to 3000 ms.
    EXPECT_TRUE(ui.pumpUntil([&] { return ! container.isDragAndDropActive(); }, 3000));
    EXPECT_EQ(bar.getList()->getNumSnapshots(), 0) << "a drag is no click";
}

// After a restart the preset bar shows its snapshots as square, upright buttons; with more than fit, the
// name keeps its readable width, no snapshot lies under another control, and the menu lists them all.
TEST(Toolbar, SnapshotsAfterARestartStandUprightAndNeverUnderAnotherControl)
{
    ASSERT_TRUE(TestDisplay::require());
    // No snapshots, a few, the twelve that must fit, and more than can fit: a 620-pixel bar less
    // five 28-pixel buttons has room for at most 480 / 28 = 17, even without a name.
    for (const int count : { 0, 3, 12, 20 })
    {
        SCOPED_TRACE(count);
        juce::MemoryBlock state;
        {
            // The block ends the first editor before the second is built, so the snapshots can
            // reach the second one only through the saved state.
            EditorHarness first(withoutSkin());
            auto* list = dynamic_cast<MultiFxFrame&>(first.getFrame()).getMultiFxProduct()->getPresetList();
            for (int i = 0; i < count; ++i)
                ASSERT_TRUE(list->addSnapshot());
            first.getProcessor().getStateInformation(state);
        }
        auto options = withoutSkin();
        // The state goes in through this hook, ahead of the editor, so the bar has to show
        // snapshots that existed before it did. The lambda holds a reference, so state must
        // outlive its call.
        options.beforeEditor = [&state](ZOLTFrame& frame) { frame.setStateInformation(state.getData(), (int) state.getSize()); };
        EditorHarness ui(options);
        EditorHarness::pump();
        auto& bar = *toolbarOf(ui).getPresetBar();
        auto& row = bar.getSnapshotList();
        const int h = bar.getHeight();
        ASSERT_EQ(bar.getList()->getNumSnapshots(), count);
        ui.snapshot("toolbar", "snapshots-" + juce::String(count) + "-after-restart", ui.getEditor().getToolbar());

        // Upright: square buttons, their numbers drawn without a turn.
        const juce::Component* others[] = { &bar.getLoadButton(), &bar.getPreviousButton(), &bar.getBrowserButton(),
                                            &bar.getNextButton(), &bar.getSaveButton(), &bar.getSnapshotButton() };
        int shown = 0;
        for (int i = 0; i < count; ++i)
        {
            auto* button = row.getButton(i);
            ASSERT_NE(button, nullptr);
            if (! button->isVisible())
                continue;
            ++shown;
            EXPECT_EQ(button->getWidth(), h) << "snapshot " << i + 1;
            EXPECT_EQ(button->getHeight(), h) << "snapshot " << i + 1;
            RecordingGraphicsContext recorded;
            {
                juce::Graphics g(recorded);
                button->paintEntireComponent(g, true);
            }
            // Without recorded glyphs the loop below would check nothing and pass.
            ASSERT_FALSE(recorded.glyphs.empty());
            for (const auto& glyph : recorded.glyphs)
            {
                // Joins the glyph's own transform with that of the context, since a turn could sit
                // in either. mat01 and mat10 are 0 for plain scaling and shifting; a quarter turn
                // would make them 1 and -1.
                const auto t = glyph.placement.followedBy(glyph.context);
                EXPECT_FLOAT_EQ(t.mat01, 0.0f) << "snapshot " << i + 1 << " is drawn turned";
                EXPECT_FLOAT_EQ(t.mat10, 0.0f);
            }
            // Where the mouse finds it, it is the button itself, and it overlaps no other control of the bar.
            const auto area = bar.getLocalArea(button, button->getLocalBounds());
            EXPECT_TRUE(row.isVisible());
            EXPECT_TRUE(bar.getLocalBounds().contains(area));
            for (auto* other : others)
                EXPECT_FALSE(other->isVisible() && other->getBounds().intersects(area))
                    << "snapshot " << i + 1 << " under " << other->getComponentID();
            EXPECT_EQ(bar.getComponentAt(area.getCentre()), button);
        }
        // The name keeps its readable width, which holds its text.
        EXPECT_GE(bar.getBrowserButton().getWidth(), juce::jmin(bar.getReadableNameWidth(), bar.getWidth() - 5 * h));
        const auto nameFont = PimseyLook::getInstance()->getFontForBox(0.0f, (float) (h - 4));
        EXPECT_GE(bar.getReadableNameWidth(), nameFont.getStringWidthFloat(bar.getBrowserButton().getButtonText()) + 4.0f);
        // The ones that do not fit are reached from the snapshot menu, which lists every snapshot.
        EXPECT_EQ(bar.createSnapshotMenu(false).getNumItems(), count + 1);
        // As many whole buttons as the name leaves room for, the newest first.
        const int fit = (bar.getWidth() - 5 * h - bar.getReadableNameWidth()) / h;
        EXPECT_EQ(shown, juce::jmin(count, fit));
        EXPECT_GE(fit, 12) << "twelve fit at 900 pixels";
        // The newest snapshots have the highest indices: of 20 with 12 shown, indices 8 to 19 must
        // be visible.
        for (int i = count - shown; i < count; ++i)
            EXPECT_TRUE(row.getButton(i)->isVisible()) << "snapshot " << i + 1 << " is among the newest";
    }
}
