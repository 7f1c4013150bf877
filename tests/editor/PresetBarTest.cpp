/*
 * Drives a PresetListGUI with mouse clicks, direct calls and dropped files, and checks what that
 * does to the program's value, its undo history and the preset list. A test first builds its own
 * ProgramWithPresets, then puts a bar on that program's list. Value and history are mostly read
 * right after an action, while texts, alphas and snapshot buttons are mostly read after a pump().
 * The last two tests save pictures and check only that the files exist.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "GrovlinTreeItemDragAndDropComponent.h"
#include "PresetList.h"
#include "PresetListGUI.h"
#include "SimpleTaggedItem.h"
#include "ToolbarTestTools.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestPictures.h"
#include "support/TestWindow.h"

using toolbartest::Host;
using toolbartest::ProgramWithPresets;
using toolbartest::pump;

HALVORK_SUITE_NEEDS_DISPLAY(PresetBar);

namespace
{
// The preset bar in a window, below a host that offers the frame's history and lock.
struct BarInWindow
{
    // Host and bar work on the frame and list of p, so p has to outlive this struct; the tests
    // declare the program first for that reason.
    explicit BarInWindow(ProgramWithPresets& p, int width = 600, int height = 28) : host(*p.frame), bar(p.list)
    {
        host.setSize(width, height);
        host.addAndMakeVisible(bar);
        // The host needs its size before this line, otherwise its local bounds are empty and the
        // bar gets no area to lay out or click.
        bar.setBounds(host.getLocalBounds());
        window = std::make_unique<TestWindow>(host);
    }
    void click(juce::Component& c) { TestMouse::click(c, c.getLocalBounds().getCentre()); }

    // Members are destroyed in reverse order: the window goes first, while the host it shows still
    // exists, then the bar, then the host that is its parent.
    Host host;
    PresetListGUI bar;
    std::unique_ptr<TestWindow> window;
};

std::vector<juce::String> menuTexts(const juce::PopupMenu& menu)
{
    std::vector<juce::String> texts;
    // The iterator stands before the first item until next() is called, and it does not enter
    // sub-menus. Separators carry no text, so they are written as "--" to keep their place in the
    // comparison.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        texts.push_back(it.getItem().isSeparator ? juce::String("--") : it.getItem().text);
    return texts;
}

juce::File writeText(const juce::File& folder, const juce::String& name, const juce::String& text)
{
    auto file = folder.getChildFile(name);
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns a file. After a failed write the caller still gets the file.
    EXPECT_TRUE(file.replaceWithText(text));
    return file;
}
} // namespace

TEST(PresetBar, LaysOutItsControlsAndGivesTheSnapshotsRoomOnlyAbove220Pixels)
{
    // ASSERT leaves the test here, before any component exists, when there is no display.
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    program.list->addSnapshot();
    program.list->addSnapshot();
    PresetListGUI bar(program.list);
    EXPECT_EQ(bar.getComponentID(), "PresetListGUI");

    bar.setSize(400, 28);
    // With two snapshots c is 56. At width 400 the name gets 400 - 56 - 140 = 204 pixels and spans
    // 56 to 260; next follows to 288, save to 316, the snapshot row to 372 and the snapshot button
    // to 400.
    const int c = bar.getSnapshotList().getContentExtent();
    EXPECT_EQ(c, 2 * 28) << "square buttons as high as the bar";
    EXPECT_EQ(bar.getLoadButton().getBounds(), juce::Rectangle<int>(0, 0, 28, 28));
    EXPECT_EQ(bar.getPreviousButton().getBounds(), juce::Rectangle<int>(28, 0, 28, 28));
    EXPECT_EQ(bar.getBrowserButton().getBounds(), juce::Rectangle<int>(56, 0, 400 - c - 5 * 28, 28));
    EXPECT_EQ(bar.getNextButton().getX(), bar.getBrowserButton().getRight());
    EXPECT_EQ(bar.getSaveButton().getX(), bar.getNextButton().getRight());
    EXPECT_EQ(bar.getSnapshotList().getBounds(), juce::Rectangle<int>(bar.getSaveButton().getRight(), 0, c, 28));
    EXPECT_EQ(bar.getSnapshotButton().getBounds(), juce::Rectangle<int>(400 - 28, 0, 28, 28));

    // 220 pixels or less: no room for the snapshot buttons.
    bar.setSize(220, 28);
    EXPECT_FALSE(bar.getSnapshotList().isVisible());
    EXPECT_EQ(bar.getBrowserButton().getWidth(), 220 - 5 * 28);
    EXPECT_EQ(bar.getSnapshotButton().getRight(), 220);
    // Wider, a snapshot shows once the name keeps its readable width beside it, and only whole.
    const int readable = bar.getReadableNameWidth();
    // One pixel short of a whole 28-pixel button beside the readable name, so the row stays
    // hidden. The next width fits one button and the last one fits both. The one-button bar must
    // also be wider than 220, which needs a readable width above 52.
    bar.setSize(5 * 28 + readable + 27, 28);
    EXPECT_FALSE(bar.getSnapshotList().isVisible());
    bar.setSize(5 * 28 + readable + 28, 28);
    EXPECT_TRUE(bar.getSnapshotList().isVisible());
    EXPECT_EQ(bar.getSnapshotList().getWidth(), 28);
    EXPECT_EQ(bar.getBrowserButton().getWidth(), readable);
    bar.setSize(5 * 28 + readable + c, 28);
    EXPECT_EQ(bar.getSnapshotList().getWidth(), c);

    // A list without a preset source can neither save nor keep snapshots.
    PresetList<Preset> plain("Other", "Other/presets");
    PresetListGUI plainBar(&plain);
    plainBar.setSize(400, 28);
    EXPECT_FALSE(plainBar.getSaveButton().isVisible());
    EXPECT_FALSE(plainBar.getSnapshotButton().isVisible());
    // Only load, previous and next remain beside the name: 400 - 84 = 316 pixels.
    EXPECT_EQ(plainBar.getBrowserButton().getWidth(), 400 - 3 * 28);
    EXPECT_EQ(plainBar.getNextButton().getRight(), 400);
    EXPECT_EQ(plainBar.getBrowserButton().getButtonText(), "(select Other preset)");
}

TEST(PresetBar, StepsThroughAFolderOfPresetsWrittenByTheProgram)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    for (const auto& [name, value] : { std::pair<const char*, double> { "first", 0.1 }, { "second", 0.5 }, { "third", 0.9 } })
    {
        // The edit comes before the save, so each file holds its own value.
        program.edit(value);
        program.save(name);
    }
    // The order of the list is not assumed: later checks go by index and take the expected value
    // from the file's name.
    const auto files = program.list->getAllPresetFiles();
    ASSERT_EQ(files.size(), 3);
    // Drops the undo steps of the edits, so the descriptions read below come from the bar.
    program.history().clear();

    BarInWindow w(program);
    ASSERT_TRUE(w.window->isShowing());
    auto& bar = w.bar;
    // Every name other than "first" and "second" counts as 0.9, which here leaves only "third".
    auto fractionOf = [](const juce::File& f) {
        return f.getFileNameWithoutExtension() == "first" ? 0.1 : f.getFileNameWithoutExtension() == "second" ? 0.5 : 0.9;
    };

    // The last saved file is the current one; make the first listed one current through the open dialog's answer.
    ASSERT_TRUE(bar.loadPresetFile(files[0]));
    EXPECT_EQ(program.history().getUndoDescription(), "change preset");
    pump();
    EXPECT_EQ(bar.getBrowserButton().getButtonText(), files[0].getFileNameWithoutExtension());
    EXPECT_NEAR(program.fraction(), fractionOf(files[0]), 1e-6);
    // At the first file there is nothing to step back to; the bar does not wrap round to the last.
    EXPECT_FALSE(bar.getPreviousButton().isEnabled());
    EXPECT_TRUE(bar.getNextButton().isEnabled());

    // Starts at 1 because files[0] is already current, so three files take two clicks.
    for (int i = 1; i < files.size(); ++i)
    {
        w.click(bar.getNextButton());
        pump();
        EXPECT_EQ(program.list->getLastFile(), files[i]);
        EXPECT_EQ(bar.getBrowserButton().getButtonText(), files[i].getFileNameWithoutExtension());
        EXPECT_NEAR(program.fraction(), fractionOf(files[i]), 1e-6);
        EXPECT_EQ(program.history().getUndoDescription(), "change preset");
    }
    EXPECT_FALSE(bar.getNextButton().isEnabled()) << "the last file";
    w.click(bar.getNextButton());
    EXPECT_EQ(program.list->getLastFile(), files[2]) << "a dimmed button takes no clicks";

    w.click(bar.getPreviousButton());
    pump();
    EXPECT_EQ(program.list->getLastFile(), files[1]);
    EXPECT_NEAR(program.fraction(), fractionOf(files[1]), 1e-6);

    // Each step is one undo step that brings the state and the name back.
    program.history().undo();
    pump();
    // The undone step went from files[2] to files[1], so only that one click is taken back.
    EXPECT_EQ(program.list->getLastFile(), files[2]);
    EXPECT_EQ(bar.getBrowserButton().getButtonText(), files[2].getFileNameWithoutExtension());
    EXPECT_NEAR(program.fraction(), fractionOf(files[2]), 1e-6);
}

TEST(PresetBar, DimsTheNameAfterAnEditAndNotAfterItsUndo)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    program.edit(0.3);
    program.save("mine");
    BarInWindow w(program);
    pump();
    EXPECT_EQ(w.bar.getBrowserButton().getButtonText(), "mine") << "the preset's own name, not the element's";
    EXPECT_FLOAT_EQ(w.bar.getBrowserButton().getAlpha(), 1.0f);

    program.edit(0.7);
    pump();
    // JUCE keeps a component's alpha in eight bits, so 0.5 reads back as 128/255, about 0.502, and
    // needs the tolerance. Full opacity comes back exactly.
    EXPECT_NEAR(w.bar.getBrowserButton().getAlpha(), 0.5f, 0.01f);
    // The dimming has to follow the history both ways, so a flag that is merely set by edits would
    // fail here or at the redo.
    program.history().undo();
    pump();
    EXPECT_FLOAT_EQ(w.bar.getBrowserButton().getAlpha(), 1.0f);
    program.history().redo();
    pump();
    EXPECT_NEAR(w.bar.getBrowserButton().getAlpha(), 0.5f, 0.01f);
}

TEST(PresetBar, TakesRecallsAndDeletesSnapshots)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    BarInWindow w(program);
    auto& bar = w.bar;

    // Snapshot 0 holds 0.2 and snapshot 1 holds 0.8. The program stays at 0.8, the value the undo
    // further down returns to.
    program.edit(0.2);
    w.click(bar.getSnapshotButton());
    program.edit(0.8);
    w.click(bar.getSnapshotButton());
    ASSERT_EQ(program.list->getNumSnapshots(), 2);
    pump();

    auto& row = bar.getSnapshotList();
    auto* one = row.getButton(0);
    auto* two = row.getButton(1);
    // ASSERT, since both pointers are dereferenced from here on.
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->getButtonText(), "1");
    EXPECT_EQ(two->getButtonText(), "2");
    EXPECT_EQ(one->getComponentID(), "SnapShotLoadButton");
    EXPECT_EQ(one->getTooltip(), program.list->getSnapshot(0)->getStringAttribute("time"));
    EXPECT_LT(two->getX(), one->getX()) << "the newest leftmost";
    EXPECT_TRUE(row.isVisible());

    // A click on button 1 brings back the older state as one step.
    TestMouse::click(*one, one->getLocalBounds().getCentre());
    EXPECT_NEAR(program.fraction(), 0.2, 1e-6);
    EXPECT_EQ(program.history().getUndoDescription(), "load snapshot");
    program.history().undo();
    EXPECT_NEAR(program.fraction(), 0.8, 1e-6);

    // The menu: newest first, then "clear"; a choice recalls, with alt it deletes.
    EXPECT_EQ(menuTexts(bar.createSnapshotMenu(false)),
              (std::vector<juce::String> { "2. " + program.list->getSnapshot(1)->getStringAttribute("time"),
                                           "1. " + program.list->getSnapshot(0)->getStringAttribute("time"), "--",
                                           "clear" }));
    // A menu choice is the snapshot's index plus one, like the button texts: 1 recalls index 0,
    // the state at 0.2.
    bar.applySnapshotMenuChoice(1, false);
    EXPECT_NEAR(program.fraction(), 0.2, 1e-6);
    EXPECT_EQ(program.history().getUndoDescription(), "load snapshot");
    const int steps = program.history().getNumActionsInCurrentTransaction();
    // JUCE reports 0 for a menu closed without a choice.
    bar.applySnapshotMenuChoice(0, false);
    EXPECT_EQ(program.list->getNumSnapshots(), 2) << "nothing chosen";

    // Read before the deletion, because the newer snapshot then moves from index 1 to index 0.
    const auto kept = program.list->getSnapshot(1)->getStringAttribute("time");
    bar.applySnapshotMenuChoice(1, true);
    ASSERT_EQ(program.list->getNumSnapshots(), 1);
    EXPECT_EQ(program.list->getSnapshot(0)->getStringAttribute("time"), kept);
    EXPECT_EQ(program.history().getNumActionsInCurrentTransaction(), steps) << "deleting is no undo step";
    pump();
    EXPECT_EQ(row.getButton(1), nullptr);

    // Brings the count back to two, so clearing has to remove more than one.
    w.click(bar.getSnapshotButton());
    bar.applySnapshotMenuChoice(PresetListGUI::clearSnapshotsId, false);
    EXPECT_EQ(program.list->getNumSnapshots(), 0);
    pump();
    EXPECT_EQ(row.getButton(0), nullptr);
}

TEST(PresetBar, TakesNoSnapshotAtTheLimitAndItsHelpSaysWhy)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    BarInWindow w(program);
    auto& button = w.bar.getSnapshotButton();
    EXPECT_EQ(button.getComponentID(), "SnapShotButton");
    // Fills the list directly instead of clicking, and stops at the first refusal.
    while (program.list->getNumSnapshots() < PresetListBase::maxSnapshots)
        ASSERT_TRUE(program.list->addSnapshot());
    pump();

    w.click(button);
    EXPECT_EQ(program.list->getNumSnapshots(), PresetListBase::maxSnapshots);
    EXPECT_EQ(button.getComponentID(), "SnapShotListFull");
    EXPECT_EQ(button.getTooltip(), program.list->getSnapshotRefusal());
    // The number is written out here while the other checks use maxSnapshots, so a changed limit
    // has to be changed here too.
    EXPECT_TRUE(button.getTooltip().contains("1000"));

    // The menu still works: deleting one makes room again.
    EXPECT_EQ(w.bar.createSnapshotMenu(true).getNumItems(), PresetListBase::maxSnapshots + 1) << "and clear";
    // However many there are, the snapshot button stays in the bar and the name keeps its readable width.
    EXPECT_EQ(button.getRight(), w.bar.getWidth());
    // The row takes whole buttons only, and the name gets the rest. If the readable width were
    // 100, 460 pixels would be shared: twelve buttons take 336 and the name gets 124, less than
    // one button above its minimum.
    EXPECT_GE(w.bar.getBrowserButton().getWidth(), w.bar.getReadableNameWidth());
    EXPECT_LT(w.bar.getBrowserButton().getWidth(), w.bar.getReadableNameWidth() + 28);
    // The highest choice is the newest snapshot; alt turns the choice into a deletion.
    w.bar.applySnapshotMenuChoice(PresetListBase::maxSnapshots, true);
    pump();
    EXPECT_EQ(button.getComponentID(), "SnapShotButton");
    w.click(button);
    EXPECT_EQ(program.list->getNumSnapshots(), PresetListBase::maxSnapshots);
}

TEST(PresetBar, LoadsOnlyFilesThatReadAsPresetsOfItsList)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    program.edit(0.25);
    const auto good = program.save("good");
    // The file holds 0.25 and the program 0.75, and the history is empty, so an applied file would
    // show in both the value and canUndo().
    program.edit(0.75);
    program.history().clear();
    BarInWindow w(program);

    const auto elsewhere = program.folders.root.getChildFile("elsewhere");
    ASSERT_TRUE(elsewhere.createDirectory());
    const auto copy = elsewhere.getChildFile("copy.xml");
    ASSERT_TRUE(good.copyFileTo(copy));
    auto otherType = good.loadFileAsString().replace("type=\"Halvork\"", "type=\"Other\"");
    // Makes sure the type was really replaced; otherwise other.xml would be a valid preset and its
    // refusal would test nothing.
    ASSERT_NE(otherType, good.loadFileAsString());
    // In order: a preset of another type, cut-off XML, a document type with an external entity,
    // plain text, a folder and a path that does not exist.
    const std::vector<juce::File> refused = {
        writeText(elsewhere, "other.xml", otherType),
        writeText(elsewhere, "broken.xml", "<preset type=\"Halvork\""),
        writeText(elsewhere, "doctype.xml", "<!DOCTYPE x [<!ENTITY e SYSTEM \"/etc/passwd\">]><preset type=\"Halvork\"/>"),
        writeText(elsewhere, "text.txt", "hello"),
        elsewhere,
        elsewhere.getChildFile("missing.xml"),
    };
    for (const auto& file : refused)
    {
        // Opening reports the refusal itself. A drop returns nothing, so only the history and the
        // value can show that it was ignored.
        EXPECT_FALSE(w.bar.loadPresetFile(file)) << file.getFileName();
        // From the desktop: a dropped file that is no preset of this list applies nothing.
        w.bar.filesDropped({ file.getFullPathName() }, 5, 5);
        EXPECT_FALSE(program.history().canUndo()) << file.getFileName();
        EXPECT_NEAR(program.fraction(), 0.75, 1e-6);
    }

    // The open dialog's answer from any folder: one step "change preset".
    ASSERT_TRUE(w.bar.loadPresetFile(copy));
    EXPECT_NEAR(program.fraction(), 0.25, 1e-6);
    EXPECT_EQ(program.history().getUndoDescription(), "change preset");
    program.history().undo();
    EXPECT_NEAR(program.fraction(), 0.75, 1e-6);

    // Dropped from the desktop, among other files: one step "load preset".
    w.bar.filesDropped({ refused[0].getFullPathName(), copy.getFullPathName() }, 5, 5);
    // The refused file stands first in the drop, so the bar has to pass over it and go on to the
    // copy.
    EXPECT_NEAR(program.fraction(), 0.25, 1e-6);
    EXPECT_EQ(program.history().getUndoDescription(), "load preset");
    pump();
    // The file is called copy.xml, yet the bar shows the name stored in the preset, which was
    // saved as "good".
    EXPECT_EQ(w.bar.getBrowserButton().getButtonText(), "good");
    program.history().undo();
    EXPECT_NEAR(program.fraction(), 0.75, 1e-6);

    // A dragged preset file of this list, as the program's own drag carries it.
    SimpleTaggedItem item(good, program.list->getType(), "good");
    auto* drag = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    drag->addItem(&item);
    EXPECT_TRUE(w.bar.acceptsItemDragComponent(drag));
    w.bar.itemComponentDropped(5, 5, drag);
    EXPECT_NEAR(program.fraction(), 0.25, 1e-6);
    EXPECT_EQ(program.history().getUndoDescription(), "load preset");
    // The same file under another type is turned down, so the item's tag decides and not the
    // file's content.
    SimpleTaggedItem foreign(good, "Other", "good");
    drag = GrovlinTreeItemDragAndDropComponent::getClearedInstance();
    drag->addItem(&foreign);
    EXPECT_FALSE(w.bar.acceptsItemDragComponent(drag));
    // The drag object is not owned by this test and was given the addresses of local items, so it
    // is emptied before they go out of scope.
    drag->clear();
}

TEST(PresetBar, PictureWithTwoSnapshots)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    program.edit(0.4);
    program.save("warm vocal");
    program.list->addSnapshot();
    // Editing after the save leaves the name dimmed in the picture.
    program.edit(0.6);
    program.list->addSnapshot();
    BarInWindow w(program, 520, 28);
    pump();
    // At scale 2 the 520 by 28 bar gives an image of 1040 by 56 pixels.
    const auto image = w.bar.createComponentSnapshot(w.bar.getLocalBounds(), true, 2.0f);
    EXPECT_TRUE(saveTestPicture(image, "presetbar", "two-snapshots").existsAsFile());
}

TEST(PresetBar, PictureOfThePresetMenu)
{
    ASSERT_TRUE(TestDisplay::require());
    ProgramWithPresets program;
    for (auto* name : { "warm vocal", "drum bus", "gentle glue" })
        program.save(name);
    BarInWindow w(program, 520, 28);
    pump();

    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    program.list->createMenu(menu, files, 1);
    ASSERT_EQ(files.size(), 3);
    // The user sub-menu, as the menu shows it when the pointer rests on "user".
    const juce::PopupMenu* user = nullptr;
    // The pointer found here refers to a sub-menu owned by menu, so menu has to stay alive until
    // the copy below is made.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().text == "user")
            user = it.getItem().subMenu.get();
    ASSERT_NE(user, nullptr);
    juce::PopupMenu shown(*user);
    shown.showMenuAsync(juce::PopupMenu::Options().withTargetComponent(&w.bar.getBrowserButton()));
    juce::Component* menuWindow = nullptr;
    // The menu opens asynchronously in a desktop window of its own. Messages are pumped until a
    // visible desktop component other than the test window turns up; if there are several, the
    // last one is taken.
    TestWindow::pumpUntil([&] {
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* c = juce::Desktop::getInstance().getComponent(i);
                c != &w.window->getWindow() && c->isShowing() && c->getWidth() > 0)
                menuWindow = c;
        return menuWindow != nullptr;
    });
    ASSERT_NE(menuWindow, nullptr);
    pump();
    const auto image = menuWindow->createComponentSnapshot(menuWindow->getLocalBounds(), true, 2.0f);
    EXPECT_TRUE(saveTestPicture(image, "presetbar", "user-menu").existsAsFile());
    // The menu is closed and the messages are pumped once more, so that its window does not stay
    // open into the next test.
    juce::PopupMenu::dismissAllActiveMenus();
    pump();
}
