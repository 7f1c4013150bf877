/*
 * Exercises a preset list against real files in temporary folders: listing, saving, stepping,
 * undoable loading, snapshots and the stored form. The state being saved and loaded is a single
 * number in a stub that serves the list as preset source and as listener: a save asks the stub for
 * a preset, and a load hands the preset's XML back to it, which sets the number directly or
 * through an undoable action. The tests then compare that number, the stub's counters and the
 * files on disk. The temporary folders must exist before a list is built, because a list picks up
 * its initial preset on construction.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <regex>

#include "support/ChangeCounter.h"
#include "support/TemporaryDataFolders.h"
#include "PresetList.h"
#include "SimpleTaggedItem.h"
#include "ZOLTHistory.h"

namespace
{
// A state of one value that makes presets of itself and reads them back; with a history, a read is an
// undoable step.
struct ValueState : PresetSource, PresetListListener
{
    // Takes the old value on construction, not in perform(), so it must be created while the state
    // still holds the value that undo should bring back. It keeps a reference, so the state has to
    // outlive a history that holds the action.
    struct SetValue : juce::UndoableAction
    {
        SetValue(ValueState& s, double v) : state(s), newValue(v), oldValue(s.value) {}
        bool perform() override { state.value = newValue; return true; }
        bool undo() override { state.value = oldValue; return true; }
        ValueState& state;
        double newValue, oldValue;
    };

    std::unique_ptr<Preset> createPreset(PresetListBase*, int) override
    {
        // Lets a test tell a fresh comparison, which needs a new preset, from a cached answer,
        // which does not.
        ++created;
        auto preset = std::make_unique<Preset>("Test", 1.8f);
        preset->setAttribute("value", value);
        return preset;
    }
    void applyPreset(PresetListBase*, const juce::XmlElement& preset, ZOLTHistory* history, int mode) override
    {
        ++applied;
        lastMode = mode;
        // The present value is the default, so a preset without a "value" leaves the state as it
        // is.
        const double v = preset.getDoubleAttribute("value", value);
        if (history != nullptr)
            history->performAction(new SetValue(*this, v));
        else
            value = v;
    }
    // When false, the list passes this listener by as it hands out a preset.
    bool wantsPresets() override { return wants; }

    double value = 0.0;
    // lastMode starts at -1, which is neither of the modes 0 and 1 used here, so it also shows
    // that no preset has been applied yet.
    int created = 0, applied = 0, lastMode = -1;
    bool wants = true;
};

// A list of type "Test" whose overwrite question answers as told and counts how often it was asked.
struct TestList : PresetList<Preset>
{
    TestList() : PresetList<Preset>("Test", "Test/presets") {}
    bool confirmOverwrite(const juce::File&) override
    {
        ++asked;
        return allowOverwrite;
    }
    int asked = 0;
    // Refuses unless a test says otherwise, so an unexpected overwrite makes the save return null.
    bool allowOverwrite = false;
};

// Writes straight to disk without going through a list, so a test can make files whose type or
// extension the list does not accept. With no presetName the attribute is left out altogether, and
// the menu falls back on the file name: b.xml is shown as "b".
juce::File writePreset(const juce::File& folder, const juce::String& fileName, double value,
                       const juce::String& presetName = {}, const juce::String& type = "Test")
{
    Preset preset(type, 1.8f);
    preset.setAttribute("value", value);
    if (presetName.isNotEmpty())
        preset.setAttribute("presetName", presetName);
    auto file = folder.getChildFile(fileName);
    file.getParentDirectory().createDirectory();
    EXPECT_TRUE(preset.writeToFile(file));
    return file;
}

// Copies the text, id and icon flag of a menu item, but only borrows the sub-menu, which belongs
// to the menu it was read from. That menu has to outlive the entry.
struct MenuEntry
{
    juce::String text;
    int id;
    bool hasIcon;
    const juce::PopupMenu* subMenu;
};

// Reads one level only, as the iterator does not descend into sub-menus by default. Nested items
// take another call with the entry's subMenu.
std::vector<MenuEntry> entries(const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> result;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        auto& item = it.getItem();
        result.push_back({ item.text, item.itemID, item.image != nullptr, item.subMenu.get() });
    }
    return result;
}

std::vector<juce::String> texts(const juce::PopupMenu& menu)
{
    std::vector<juce::String> result;
    for (auto& e : entries(menu))
        result.push_back(e.text);
    return result;
}

// Gives the list one state in two roles: as listener it receives the presets that are loaded, as
// source it supplies those that are saved. Both roles meet in the same number, so a test can set
// it, save, load and compare.
struct PresetListTest : ::testing::Test
{
    void SetUp() override
    {
        list = std::make_unique<TestList>();
        list->addListener(&state);
        list->setPresetSource(&state);
    }

    juce::File user() const { return list->getUserFolder(); }
    juce::File factory() const { return list->getFactoryFolder(); }

    // The order of these members matters. They are destroyed from last to first, so the list goes
    // before the state it points to, and the folders go last.
    TemporaryDataFolders folders;
    ValueState state;
    std::unique_ptr<TestList> list;
};
}

TEST_F(PresetListTest, FoldersLieBelowTheDataFolders)
{
    EXPECT_EQ(factory(), folders.common.getChildFile("Test/presets"));
    EXPECT_EQ(user(), folders.home.getChildFile(".config/ZOLT/Test/presets"));
    // The third argument puts one more folder, here "effects", in front of the path.
    PresetList<Preset> categorised("Test", "Test/presets", "effects");
    EXPECT_EQ(categorised.getFactoryFolder(), folders.common.getChildFile("effects/Test/presets"));
}

TEST_F(PresetListTest, EmptyFoldersGiveTwoEmptySubMenus)
{
    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    const auto range = list->createMenu(menu, files, 1);
    const auto top = entries(menu);
    // Both sub-menus are there even when no preset is found, so the factory menu is at index 0 and
    // the user menu at index 1 in either case. The tests below rely on these positions.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].text, "factory");
    EXPECT_EQ(top[1].text, "user");
    ASSERT_NE(top[0].subMenu, nullptr);
    ASSERT_NE(top[1].subMenu, nullptr);
    EXPECT_EQ(top[0].subMenu->getNumItems(), 0);
    EXPECT_EQ(top[1].subMenu->getNumItems(), 0);
    EXPECT_TRUE(files.isEmpty());
    EXPECT_TRUE(range.isEmpty());
    EXPECT_FALSE(list->hasNextFile());
    EXPECT_FALSE(list->hasPreviousFile());
    EXPECT_EQ(list->getNextFile(), juce::File());
    EXPECT_EQ(list->getCurrentPresetName(), "(select Test preset)");
}

TEST_F(PresetListTest, MenuListsUserFilesFirstAndSkipsWhatIsNotAPresetOfThisList)
{
    auto userFile = writePreset(user(), "a.xml", 1.0, "Alpha");
    auto factoryFile = writePreset(factory(), "b.xml", 2.0);
    // Named by "name" when there is no "presetName".
    {
        Preset named("Test", 1.8f);
        named.setAttribute("name", "Bravo");
        ASSERT_TRUE(named.writeToFile(factory().getChildFile("named.xml")));
    }
    auto nested = writePreset(factory().getChildFile("vocals"), "c.xml", 3.0, "Charlie");
    // Neither of these two folders holds a preset that can be listed, so neither may turn up as a
    // sub-menu: the factory menu is expected to have three entries, "b", "Bravo" and "vocals".
    factory().getChildFile("empty sub-folder").createDirectory();
    factory().getChildFile("only junk").getChildFile("junk.xml").create();

    // One of each thing that must not be listed, nor break the listing.
    writePreset(user(), "other type.xml", 4.0, "Other", "SomethingElse");
    writePreset(user(), "no extension", 5.0, "NoExt");
    user().getChildFile("not xml.xml").replaceWithText("this is not xml");
    {
        juce::MemoryBlock binary;
        // Copies one byte of each int, the lowest on a little-endian machine, so the data runs
        // through 0 to 255 sixteen times.
        for (int i = 0; i < 4096; ++i)
            binary.append(&i, 1);
        user().getChildFile("binary.xml").replaceWithData(binary.getData(), binary.getSize());
    }
    // Has the right type, but its name refers to an entity that is defined by another file on the
    // disk. It has to stay out of the menu like the rest of this group.
    user().getChildFile("doctype.xml").replaceWithText(
        "<?xml version=\"1.0\"?><!DOCTYPE preset [<!ENTITY x SYSTEM \"/etc/passwd\">]>"
        "<preset type=\"Test\" presetName=\"&x;\"/>");
    {
        // Over the size limit, sparse so that it costs nothing on disk.
        std::ofstream huge(user().getChildFile("huge.xml").getFullPathName().toStdString(), std::ios::binary);
        huge << "<preset type=\"Test\" presetName=\"Huge\">";
        // Moves to 17 * 1024 * 1024 = 17,825,792 bytes. The gap is not written and reads as zeros.
        huge.seekp(17 * 1024 * 1024);
        huge << "</preset>";
    }
    // Opening a FIFO for reading normally waits for a writer, and none comes here. A list that
    // opened it by its name alone would hang the test, so the kind of file must be found out
    // first.
    ASSERT_EQ(mkfifo(user().getChildFile("fifo.xml").getFullPathName().toRawUTF8(), 0600), 0);

    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    const auto range = list->createMenu(menu, files, 5);

    // Four files starting at id 5 take the ids 5 to 8, and a juce::Range leaves out its end, hence
    // 9. The file of an item is therefore files[id - 5].
    EXPECT_EQ(range, juce::Range<int>(5, 9));
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(files[0], userFile) << "user files get the lower ids";
    EXPECT_TRUE(files.contains(factoryFile));
    EXPECT_TRUE(files.contains(nested));

    const auto top = entries(menu);
    ASSERT_EQ(top.size(), 2u);
    // User files come first in the ids but second in the menu, after the factory entry.
    const auto userItems = entries(*top[1].subMenu);
    ASSERT_EQ(userItems.size(), 1u);
    EXPECT_EQ(userItems[0].text, "Alpha");
    EXPECT_EQ(userItems[0].id, 5);

    // The factory menu: its two files and the sub-folder that has items, whatever the walk order.
    std::map<juce::String, MenuEntry> byText;
    for (auto& e : entries(*top[0].subMenu))
        byText.emplace(e.text, e);
    ASSERT_EQ(byText.size(), 3u);
    ASSERT_TRUE(byText.count("b") && byText.count("Bravo") && byText.count("vocals"));
    EXPECT_EQ(files[byText.at("b").id - 5], factoryFile) << "an item's id indexes its file";
    ASSERT_NE(byText.at("vocals").subMenu, nullptr);
    const auto nestedItems = entries(*byText.at("vocals").subMenu);
    ASSERT_EQ(nestedItems.size(), 1u);
    EXPECT_EQ(nestedItems[0].text, "Charlie");
    EXPECT_EQ(files[nestedItems[0].id - 5], nested);

    // Array comparison covers the order too, so an index into one of the two also fits the other.
    EXPECT_EQ(list->getAllPresetFiles(), files);
}

TEST_F(PresetListTest, AFolderLinkThatLeadsBackIsNotWalkedAgain)
{
    writePreset(user(), "a.xml", 1.0);
    // The link is made at the argument and points to the folder the call is made on, so "loop"
    // leads back to its own parent. A walk that followed it would meet a.xml again as loop/a.xml,
    // then loop/loop/a.xml, and so on.
    ASSERT_TRUE(user().createSymbolicLink(user().getChildFile("loop"), true));
    ASSERT_TRUE(user().getChildFile("loop").isDirectory());
    const auto files = list->getAllPresetFiles();
    EXPECT_EQ(files.size(), 1);
}

TEST_F(PresetListTest, SavingAppendsTheExtensionAndMakesTheFileCurrent)
{
    ChangeCounter changes(*list);
    changes.reset();
    state.value = 0.25;
    auto* saved = list->saveToFile(user().getChildFile("v1.2 vocals"));
    ASSERT_NE(saved, nullptr);
    // Everything after the last dot, "2 vocals", belongs to the name and is not an extension.
    // Replacing it rather than appending would write v1.xml and lose half of the name.
    const auto file = user().getChildFile("v1.2 vocals.xml");
    EXPECT_TRUE(file.existsAsFile());
    EXPECT_FALSE(user().getChildFile("v1.xml").exists());
    EXPECT_EQ(saved, list->getCurrentPreset());
    EXPECT_EQ(saved->getFile(), file);
    EXPECT_EQ(list->getLastFile(), file);
    // One change in total, although the current preset and the last file are both new.
    EXPECT_EQ(changes.deliver(), 1);
    EXPECT_EQ(list->getAllPresetFiles(), juce::Array<juce::File>({ file }));

    auto stored = juce::parseXML(file);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getTagName(), "preset");
    EXPECT_EQ(stored->getStringAttribute("type"), "Test");
    EXPECT_EQ(stored->getStringAttribute("presetName"), "v1.2 vocals");
    EXPECT_EQ(stored->getDoubleAttribute("value"), 0.25);
    EXPECT_TRUE(list->isUnchanged()) << "a freshly saved preset reads as unchanged";

    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    list->createMenu(menu, files, 1);
    EXPECT_EQ(texts(*entries(menu)[1].subMenu), std::vector<juce::String>({ "v1.2 vocals" }));
    EXPECT_EQ(list->getTickIconName(), "checked");
    state.value = 0.5;
    // Stands in for a change message. Setting the value alone would not do, since the list keeps
    // its last comparison until it is told of a change.
    list->changeListenerCallback(nullptr);
    EXPECT_EQ(list->getTickIconName(), "semiChecked");
}

// The save dialog starts where the user may save: at a user preset's own file, and for a factory preset at
// its name in the user folder, so saving it again never writes among the shipped presets.
TEST_F(PresetListTest, TheSaveDialogStartsInTheUserFolder)
{
    EXPECT_EQ(list->getSaveStartFile(), user()) << "no preset yet";
    const auto shipped = writePreset(factory(), "shipped.xml", 0.5);
    juce::Array<juce::File> files;
    juce::PopupMenu menu;
    list->createMenu(menu, files, 1);
    // The menu starts at id 1, so a file's id is its index plus one. If the file were not listed,
    // indexOf() would give -1 and the id 0, which means nothing chosen, and the assertion would
    // fail.
    ASSERT_NE(list->loadMenuChoice(files.indexOf(shipped) + 1, files, nullptr), nullptr);
    EXPECT_EQ(list->getSaveStartFile(), user().getChildFile("shipped.xml"));

    ASSERT_NE(list->saveToFile(user().getChildFile("mine")), nullptr);
    EXPECT_EQ(list->getSaveStartFile(), user().getChildFile("mine.xml"));
    // The current preset still names mine.xml after this, so the list has to look at the disk and
    // not only at the name it remembers.
    ASSERT_TRUE(user().getChildFile("mine.xml").deleteFile());
    EXPECT_EQ(list->getSaveStartFile(), user()) << "the file has gone";
}

TEST_F(PresetListTest, SavedNamesEndInTheListedExtension)
{
    struct Case { const char* chosen; const char* written; };
    // Only a final ".xml" counts as the extension, in upper or lower case, and it is written in
    // lower case: "Loud.XML" has its ending replaced, while "x.xml.bak" merely contains it and
    // gets another one. The listing must find what was written, which the last check in the loop
    // confirms.
    const Case cases[] = { { "plain", "plain.xml" }, { "a.b.c", "a.b.c.xml" }, { "done.xml", "done.xml" },
                           { "Loud.XML", "Loud.xml" }, { "x.xml.bak", "x.xml.bak.xml" } };
    for (const auto& c : cases)
    {
        auto* saved = list->saveToFile(user().getChildFile(c.chosen));
        ASSERT_NE(saved, nullptr) << c.chosen;
        EXPECT_EQ(saved->getFile(), user().getChildFile(c.written)) << c.chosen;
        EXPECT_TRUE(list->getAllPresetFiles().contains(saved->getFile())) << c.chosen;
    }
}

TEST_F(PresetListTest, SavingOverAnotherExistingFileAsksFirst)
{
    auto existing = writePreset(user(), "keep.xml", 9.0, "keep");
    const auto before = existing.loadFileAsString();
    state.value = 1.0;

    // The name chosen is "keep", but the file at stake is keep.xml, which a file chooser would not
    // have warned about. The list therefore asks for itself, and a refusal must leave the file,
    // the current preset and the last file as they were.
    EXPECT_EQ(list->saveToFile(user().getChildFile("keep")), nullptr);
    EXPECT_EQ(list->asked, 1);
    EXPECT_EQ(existing.loadFileAsString(), before);
    EXPECT_EQ(list->getCurrentPreset(), nullptr);
    EXPECT_EQ(list->getLastFile(), juce::File());

    list->allowOverwrite = true;
    ASSERT_NE(list->saveToFile(user().getChildFile("keep")), nullptr);
    EXPECT_EQ(list->asked, 2);
    EXPECT_EQ(juce::parseXML(existing)->getDoubleAttribute("value"), 1.0);

    // The name the chooser warned about is not asked again.
    list->allowOverwrite = false;
    EXPECT_NE(list->saveToFile(existing), nullptr);
    EXPECT_EQ(list->asked, 2);
}

TEST_F(PresetListTest, AFailedSaveIsNotTreatedAsDone)
{
    user().createDirectory();
    auto blocker = user().getChildFile("blocker");
    ASSERT_TRUE(blocker.replaceWithText("a file where a folder should be"));
    ChangeCounter changes(*list);
    changes.reset();

    // The parent of this name is a plain file, so blocker/name.xml cannot be created. The list
    // must learn this from the write and neither take the preset as current nor announce a change.
    EXPECT_EQ(list->saveToFile(blocker.getChildFile("name")), nullptr);
    EXPECT_EQ(list->getCurrentPreset(), nullptr);
    EXPECT_EQ(list->getLastFile(), juce::File());
    EXPECT_EQ(changes.deliver(), 0);

    // This list has neither a source nor a listener to stand in for one, so there is nothing to
    // make a preset from, and no file may be left behind.
    TestList noSource;
    EXPECT_EQ(noSource.saveToFile(user().getChildFile("x")), nullptr);
    EXPECT_FALSE(user().getChildFile("x.xml").exists());
}

TEST_F(PresetListTest, SteppingFollowsTheMenuOrder)
{
    writePreset(user(), "u1.xml", 1.0);
    writePreset(user(), "u2.xml", 2.0);
    writePreset(factory(), "f1.xml", 3.0);
    const auto files = list->getAllPresetFiles();
    ASSERT_EQ(files.size(), 3);

    // The last file is not listed: next is the first entry, yet there is no "next file".
    list->applyPreset(std::make_unique<Preset>(*juce::parseXML("<preset type=\"Test\" value=\"7\"/>")), nullptr, 1);
    EXPECT_EQ(list->getNextFile(), files[0]);
    EXPECT_FALSE(list->hasNextFile());
    EXPECT_FALSE(list->hasPreviousFile());
    list->loadNextPreset(nullptr);
    EXPECT_EQ(state.value, 7.0) << "nothing loaded";

    list->applyPreset(list->createPresetFromFile(files[0]), nullptr, 1);
    // Starts with the value of files[0]. The loop then takes two steps, to files[1] and files[2],
    // where hasNextFile() turns false, which makes three values.
    std::vector<double> values { state.value };
    while (list->hasNextFile())
    {
        list->loadNextPreset(nullptr);
        values.push_back(state.value);
        EXPECT_EQ(state.lastMode, 1);
    }
    EXPECT_EQ(list->getLastFile(), files[2]);
    EXPECT_EQ(list->getNextFile(), juce::File());
    ASSERT_EQ(values.size(), 3u);
    // The expected values are read from the files themselves, because u1 and u2 may be listed in
    // either order.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(values[(size_t) i], juce::parseXML(files[i])->getDoubleAttribute("value"));

    list->loadPreviousPreset(nullptr);
    EXPECT_EQ(list->getLastFile(), files[1]);
    list->loadPreviousPreset(nullptr);
    EXPECT_EQ(list->getLastFile(), files[0]);
    EXPECT_FALSE(list->hasPreviousFile());
    EXPECT_EQ(list->getPreviousFile(), juce::File());
}

TEST_F(PresetListTest, ARefusedFileChangesNothing)
{
    // Stands for a file that changes between the listing and the read.
    struct SpoilingList : TestList
    {
        std::unique_ptr<Preset> createPresetFromFile(const juce::File& file) override
        {
            // Rewrites the file just before the real read, so it still counts as a preset when the
            // list looks for a neighbour but has another type once it is opened. Until a test sets
            // spoiled it is an empty File, which matches no preset.
            if (file == spoiled)
                file.replaceWithText("<preset type=\"Other\" value=\"9\"/>");
            return TestList::createPresetFromFile(file);
        }
        juce::File spoiled;
    } spoiling;
    spoiling.addListener(&state);
    spoiling.setPresetSource(&state);
    for (int i = 0; i < 3; ++i)
        writePreset(user(), "u" + juce::String(i) + ".xml", 2.0, "two");
    const auto files = spoiling.getAllPresetFiles();
    ASSERT_EQ(files.size(), 3);
    // Stepping from the middle file meets a spoiled file either way.
    const auto first = files[0], middle = files[1], last = files[2];
    ASSERT_NE(spoiling.applyPreset(spoiling.createPresetFromFile(middle), nullptr, 1), nullptr);
    auto* current = spoiling.getCurrentPreset();
    // The three files all hold 2.0, so the value alone would not betray that a neighbour had been
    // applied. This count does.
    const int applied = state.applied;
    ZOLTHistory history;

    const auto expectNothingChanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(state.value, 2.0);
        EXPECT_EQ(state.applied, applied);
        // Compares addresses: the same object must still be in place, not a copy that reads alike.
        EXPECT_EQ(spoiling.getCurrentPreset(), current);
        EXPECT_EQ(spoiling.getLastFile(), middle);
        EXPECT_FALSE(history.canUndo());
    };

    auto other = writePreset(factory(), "other.xml", 7.0, {}, "Other");
    auto junk = user().getChildFile("junk.xml");
    junk.replaceWithText("<<<");
    // Each refused file is tried without and with a history, as a history could be left with a
    // step to undo although nothing was loaded. The cast gives both elements of the inner list one
    // type, which a bare nullptr would not.
    for (const auto& refused : { other, junk, user().getChildFile("missing.xml") })
        for (auto* h : { (ZOLTHistory*) nullptr, &history })
        {
            EXPECT_EQ(spoiling.applyPreset(spoiling.createPresetFromFile(refused), h, 1), nullptr);
            expectNothingChanged(refused.getFileName().toRawUTF8());
        }

    for (auto* h : { (ZOLTHistory*) nullptr, &history })
    {
        spoiling.spoiled = first;
        spoiling.loadPreviousPreset(h);
        expectNothingChanged("previous");
        spoiling.spoiled = last;
        spoiling.loadNextPreset(h);
        expectNothingChanged("next");
        // Puts both neighbours back, so the second round, with the history, again finds a file on
        // either side of the middle one.
        writePreset(user(), first.getFileName(), 2.0, "two");
        writePreset(user(), last.getFileName(), 2.0, "two");
    }
}

TEST_F(PresetListTest, InitPresetIsTheStartingPoint)
{
    auto init = writePreset(factory(), "init.xml", 0.5, "init");
    // A new list is needed, since the fixture's own was built before init.xml existed.
    TestList fresh;
    ASSERT_NE(fresh.getCurrentPreset(), nullptr);
    EXPECT_EQ(fresh.getLastFile(), init);
    EXPECT_EQ(fresh.getCurrentPresetName(), "(select Test preset)") << "the file has a presetName, not a name";
    EXPECT_EQ(fresh.getCurrentPreset()->getDoubleAttribute("value"), 0.5);
    EXPECT_EQ(state.applied, 0) << "nothing is applied at construction";
}

TEST_F(PresetListTest, ApplyingHandsThePresetToListenersLastToFirst)
{
    ValueState first, ignoring;
    ignoring.wants = false;
    std::vector<ValueState*> order;
    struct Recording : ValueState
    {
        Recording(std::vector<ValueState*>& o) : log(o) {}
        void applyPreset(PresetListBase* l, const juce::XmlElement& p, ZOLTHistory* h, int m) override
        {
            log.push_back(this);
            ValueState::applyPreset(l, p, h, m);
        }
        std::vector<ValueState*>& log;
    } a(order), b(order);
    TestList fresh;
    fresh.addListener(&a);
    fresh.addListener(&ignoring);
    fresh.addListener(&b);
    // Added a second time on purpose: the order below has to contain it once.
    fresh.addListener(&a);
    auto file = writePreset(user(), "p.xml", 3.0);
    ChangeCounter changes(fresh);
    changes.reset();

    auto* current = fresh.applyPreset(fresh.createPresetFromFile(file), nullptr, 0);
    EXPECT_EQ(order, std::vector<ValueState*>({ &b, &a }));
    EXPECT_EQ(ignoring.applied, 0);
    EXPECT_EQ(a.lastMode, 0);
    EXPECT_EQ(current, fresh.getCurrentPreset());
    EXPECT_EQ(fresh.getLastFile(), file);
    EXPECT_EQ(changes.deliver(), 1);
    EXPECT_EQ(fresh.getPresetSource(), &a) << "the first listener stands in for a source";

    // wantsPresets() decides who receives presets, not who may stand in as source. With the first
    // listener gone the next one in line takes its place, even though it wants no presets.
    fresh.removeListener(&a);
    EXPECT_EQ(fresh.getPresetSource(), &ignoring);
}

TEST_F(PresetListTest, MenuChoiceLoadsAsOneUndoableStep)
{
    auto file = writePreset(user(), "p.xml", 3.0, "p");
    {
        Preset earlier("Test", 1.8f);
        // This preset comes from no file, so undoing the load below has to bring it back from
        // memory.
        earlier.setName("earlier");
        list->applyPreset(std::make_unique<Preset>(earlier), nullptr, 1);
    }
    ZOLTHistory history;
    // The user's last edit, which dismissing the menu must leave alone.
    history.beginNewTransaction("edit");
    // The action is built while the state holds 0.0 and sets it to 1.0, which is the value the
    // undo further down has to return to.
    history.perform(new ValueState::SetValue(state, 1.0));
    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    list->createMenu(menu, files, 1);

    EXPECT_EQ(list->loadMenuChoice(0, files, &history), nullptr) << "nothing chosen";
    EXPECT_EQ(list->loadMenuChoice(2, files, &history), nullptr) << "an id that lists nothing";
    EXPECT_EQ(state.value, 1.0);
    // Still the user's edit, so a choice that loads nothing has not begun a transaction of its own
    // either.
    EXPECT_EQ(history.getUndoDescription(), "edit");

    auto* loaded = list->loadMenuChoice(1, files, &history);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(state.value, 3.0);
    EXPECT_EQ(list->getLastFile(), file);
    // The load began its own transaction, so a single undo takes it back and leaves the edit to
    // 1.0 in place.
    EXPECT_EQ(history.getUndoDescription(), "change preset");

    EXPECT_TRUE(history.undo());
    EXPECT_EQ(state.value, 1.0);
    EXPECT_EQ(list->getCurrentPresetName(), "earlier");
    EXPECT_TRUE(history.redo());
    EXPECT_EQ(state.value, 3.0);

    // Without a history the choice is loaded all the same, as a step that cannot be undone.
    state.value = 1.0;
    ASSERT_NE(list->loadMenuChoice(1, files, nullptr), nullptr);
    EXPECT_EQ(state.value, 3.0);

    // The file turned into something else since the menu was made: nothing happens.
    file.replaceWithText("garbage");
    EXPECT_EQ(list->loadMenuChoice(1, files, &history), nullptr);
    EXPECT_EQ(state.value, 3.0);
}

TEST_F(PresetListTest, UndoablePresetChangeRestoresTheStateBeforeTheLoad)
{
    auto file = writePreset(user(), "p.xml", 3.0, "p");
    auto before = writePreset(user(), "before.xml", 1.0, "before");
    list->applyPreset(list->createPresetFromFile(before), nullptr, 1);
    state.value = 1.5; // edited after loading "before"
    list->addSnapshot();

    ZOLTHistory history;
    history.beginNewTransaction("change preset");
    EXPECT_TRUE(history.performAction(new PresetListBase::UndoablePresetChange(*list, file)));
    EXPECT_EQ(state.value, 3.0);
    EXPECT_EQ(list->getLastFile(), file);
    EXPECT_EQ(list->getCurrentPreset()->getStringAttribute("presetName"), "p");
    state.value = 4.0;
    list->addSnapshot(); // taken after the load: undo and redo must keep it

    const auto expectBothSnapshots = [&] {
        // Guards the two reads below. A fatal assertion in a lambda returns from the lambda only,
        // so the test itself carries on.
        ASSERT_EQ(list->getNumSnapshots(), 2);
        EXPECT_EQ(list->getSnapshot(0)->getDoubleAttribute("value"), 1.5);
        EXPECT_EQ(list->getSnapshot(1)->getDoubleAttribute("value"), 4.0);
    };
    EXPECT_TRUE(history.undo());
    // The value just before the load, not the 1.0 that before.xml holds. The last file and the
    // current preset nevertheless go back to before.xml, so the edited state and the preset it
    // came from are restored separately.
    EXPECT_EQ(state.value, 1.5);
    EXPECT_EQ(list->getLastFile(), before);
    ASSERT_NE(list->getCurrentPreset(), nullptr);
    EXPECT_EQ(list->getCurrentPreset()->getFile(), before);
    EXPECT_EQ(list->getCurrentPreset()->getStringAttribute("presetName"), "before");
    expectBothSnapshots();
    EXPECT_TRUE(history.redo());
    // Redo gives the preset as it was loaded, not the 4.0 that was set afterwards. The snapshot of
    // 4.0 stays, because snapshots are no part of the change.
    EXPECT_EQ(state.value, 3.0);
    EXPECT_EQ(list->getLastFile(), file);
    EXPECT_EQ(list->getCurrentPreset()->getStringAttribute("presetName"), "p");
    expectBothSnapshots();

    // A file that is no preset of this list changes nothing and leaves no step.
    auto junk = user().getChildFile("junk.xml");
    junk.replaceWithText("<<<");
    history.beginNewTransaction("change preset");
    EXPECT_FALSE(history.performAction(new PresetListBase::UndoablePresetChange(*list, junk)));
    EXPECT_EQ(state.value, 3.0);
    EXPECT_EQ(history.getUndoDescription(), "change preset");
    // Both transactions bear the same description, so the text above cannot tell them apart.
    // Undoing can: going from 3.0 straight to 1.5 shows that the failed action left no empty step
    // on top.
    history.undo();
    EXPECT_EQ(state.value, 1.5) << "the one step left is the real load";
}

TEST_F(PresetListTest, ChangesOfADeletedListDoNothing)
{
    auto file = writePreset(user(), "p.xml", 3.0);
    auto load = std::make_unique<PresetListBase::UndoablePresetChange>(*list, file);
    auto change = std::make_unique<PresetListBase::PresetChange>(*list, Preset("Test", 1.8f));
    // Both actions were given the list by reference and now outlive it, as they would in a history
    // kept longer than its list. They have to notice that it is gone and report failure without
    // touching the state.
    list.reset();
    EXPECT_FALSE(load->perform());
    EXPECT_FALSE(load->undo());
    EXPECT_FALSE(change->perform());
    EXPECT_FALSE(change->undo());
    EXPECT_EQ(state.value, 0.0);
}

TEST_F(PresetListTest, UnchangedComparesTheStateWithTheLastFile)
{
    EXPECT_TRUE(list->isUnchanged()) << "nothing to compare with";
    auto file = writePreset(user(), "p.xml", 3.0, "p");
    list->applyPreset(list->createPresetFromFile(file), nullptr, 1);
    EXPECT_TRUE(list->isUnchanged()) << "\"version\" and \"presetName\" do not count";

    state.value = 4.0;
    EXPECT_TRUE(list->isUnchanged()) << "cached until told of a change";
    list->changeListenerCallback(nullptr);
    EXPECT_FALSE(list->isUnchanged());
    // Taken after the comparison above has made its own preset, so a second comparison would raise
    // the count.
    const int made = state.created;
    EXPECT_FALSE(list->isUnchanged());
    EXPECT_EQ(state.created, made) << "the answer is cached";

    state.value = 3.0;
    list->changeListenerCallback(nullptr);
    EXPECT_TRUE(list->isUnchanged());

    file.deleteFile();
    list->changeListenerCallback(nullptr);
    EXPECT_TRUE(list->isUnchanged());
}

TEST_F(PresetListTest, SnapshotsKeepAndRecallStates)
{
    auto file = writePreset(user(), "p.xml", 3.0);
    list->applyPreset(list->createPresetFromFile(file), nullptr, 1);
    const auto name = list->getCurrentPresetName();

    state.value = 10.0;
    list->addSnapshot();
    state.value = 20.0;
    list->addSnapshot();
    ASSERT_EQ(list->getNumSnapshots(), 2);
    const auto time = list->getSnapshot(0)->getStringAttribute("time");
    // Twelve-hour time with no leading zero on the hour: "9:05:07pm" matches, "09:05:07pm" and
    // "0:05:07am" do not.
    EXPECT_TRUE(std::regex_match(time.toStdString(), std::regex("(1[0-2]|[1-9]):[0-5][0-9]:[0-5][0-9](am|pm)")))
        << time;

    ZOLTHistory history;
    // Recalling a snapshot is undone together with whatever else is in the current transaction, so
    // the caller begins one first.
    history.beginNewTransaction("load snapshot");
    list->recallSnapshot(0, &history);
    EXPECT_EQ(state.value, 10.0);
    EXPECT_EQ(state.lastMode, 1);
    // A snapshot recalls a state, not a choice of preset, so the name and the last file remain
    // those of p.xml.
    EXPECT_EQ(list->getCurrentPresetName(), name);
    EXPECT_EQ(list->getLastFile(), file);
    history.undo();
    EXPECT_EQ(state.value, 20.0);

    const int applied = state.applied;
    // With two snapshots the valid indices are 0 and 1. The values 2 and -1 lie just outside on
    // either side and must be ignored, without a preset reaching the listener.
    list->recallSnapshot(2, nullptr);
    list->recallSnapshot(-1, nullptr);
    EXPECT_EQ(state.applied, applied);

    list->removeSnapshot(0);
    ASSERT_EQ(list->getNumSnapshots(), 1);
    // Removing index 0 moves the later snapshot down, so the 20.0 that was at index 1 is now at 0.
    EXPECT_EQ(list->getSnapshot(0)->getDoubleAttribute("value"), 20.0);
    list->clearSnapshots();
    EXPECT_EQ(list->getNumSnapshots(), 0);

    // The first-listener stand-in does not take snapshots.
    TestList listenerOnly;
    listenerOnly.addListener(&state);
    listenerOnly.addSnapshot();
    EXPECT_EQ(listenerOnly.getNumSnapshots(), 0);
}

TEST_F(PresetListTest, StoredFormRoundTrips)
{
    auto file = writePreset(user(), "p.xml", 3.0, "p");
    list->applyPreset(list->createPresetFromFile(file), nullptr, 1);
    state.value = 5.0;
    list->addSnapshot();
    // Three different numbers are now in play: 3.0 in the file, 5.0 in the snapshot and 6.0 as the
    // current state. Each check below can thus tell which of them was stored.
    state.value = 6.0;

    juce::XmlElement parent("root");
    list->saveToParent(parent, 0);
    auto* stored = parent.getChildByName("presetlistbase");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getStringAttribute("type"), "Test");
    EXPECT_EQ(stored->getStringAttribute("lastfile"), file.getFullPathName());
    // The order is fixed: the current state comes first and the snapshots follow in an element of
    // their own.
    ASSERT_EQ(stored->getNumChildElements(), 2);
    EXPECT_EQ(stored->getChildElement(0)->getDoubleAttribute("value"), 6.0) << "the current state, not the file";
    EXPECT_EQ(stored->getChildElement(0)->getStringAttribute("presetName"), "p") << "the current preset's own name";
    EXPECT_EQ(stored->getChildElement(1)->getTagName(), "snapshots");
    EXPECT_EQ(stored->getChildElement(1)->getNumChildElements(), 1);

    ValueState other;
    TestList restored;
    restored.addListener(&other);
    restored.setPresetSource(&other);
    restored.loadFromParent(parent, 0, nullptr);
    // The stored state wins over the file: the value is 6.0, not the 3.0 of p.xml, although the
    // last file still points there.
    EXPECT_EQ(other.value, 6.0);
    EXPECT_EQ(other.lastMode, 0);
    EXPECT_EQ(restored.getLastFile(), file);
    ASSERT_EQ(restored.getNumSnapshots(), 1);
    EXPECT_EQ(restored.getSnapshot(0)->getDoubleAttribute("value"), 5.0);
    EXPECT_EQ(restored.getId(), list->getId());

    // Without a source the list stores its current preset.
    TestList noSource;
    // With no source to ask for the current state, what gets stored is the preset as it was read
    // from the file, recognised here by its presetName.
    noSource.applyPreset(noSource.createPresetFromFile(file), nullptr, 1);
    juce::XmlElement plain("root");
    noSource.saveToParent(plain, 0);
    EXPECT_EQ(plain.getChildElement(0)->getChildElement(0)->getStringAttribute("presetName"), "p");
}

TEST_F(PresetListTest, StoredFormOfAnotherTypeIsTakenAsAPreset)
{
    auto foreign = juce::parseXML("<presetlistbase type=\"Other\" value=\"8\" lastfile=\"/x/y.xml\">"
                                  "<snapshots><preset value=\"1\"/></snapshots></presetlistbase>");
    // As the type differs, the element itself is treated as the preset and its own "value" is
    // applied. Its last file is dropped, while its snapshots are still read.
    list->readFromXml(*foreign, 0, nullptr);
    EXPECT_EQ(state.value, 8.0);
    EXPECT_EQ(list->getLastFile(), juce::File());
    EXPECT_EQ(list->getNumSnapshots(), 1);

    // A stored element with no preset and only snapshots applies nothing.
    auto bare = juce::parseXML("<presetlistbase type=\"Test\" lastfile=\"\"><snapshots/></presetlistbase>");
    const int applied = state.applied;
    // Here the type matches, so the preset would have to be a child element. The only child holds
    // snapshots and must not be mistaken for one. Being empty, it also replaces the snapshot left
    // by the element above, which takes the count from 1 to 0.
    list->readFromXml(*bare, 0, nullptr);
    EXPECT_EQ(state.applied, applied);
    EXPECT_EQ(list->getNumSnapshots(), 0);
}

TEST_F(PresetListTest, StoredLastFileIsOnlyTakenInsideTheListsFolders)
{
    auto file = writePreset(user(), "p.xml", 3.0);
    struct Case { juce::String stored; juce::File expected; };
    // The second path belongs to another home folder, but its end matches the user folder's place
    // below the home, so it is mapped to the same file here. The fourth begins with the user
    // folder's path and then climbs out of it, so comparing the beginning of the text would not be
    // enough. A refused path gives an empty File, not the last file of the case before.
    const Case cases[] = {
        { file.getFullPathName(), file },
        { "/some/other/home/.config/ZOLT/Test/presets/p.xml", file },
        { "/etc/passwd", {} },
        { user().getFullPathName() + "/../../../../etc/passwd", {} },
        { "relative/p.xml", {} },
    };
    for (const auto& c : cases)
    {
        juce::XmlElement e("presetlistbase");
        e.setAttribute("type", "Test");
        e.setAttribute("lastfile", c.stored);
        list->readFromXml(e, 0, nullptr);
        EXPECT_EQ(list->getLastFile(), c.expected) << c.stored;
    }
}

TEST_F(PresetListTest, TaggedItemsOfTheListsTypeAreAccepted)
{
    // The two items differ only in the case of the type, "Test" against "test", so the comparison
    // has to respect case.
    SimpleTaggedItem mine(user().getChildFile("p.xml"), "Test", "p"), other(user().getChildFile("p.xml"), "test", "p");
    EXPECT_TRUE(list->canHandle(&mine));
    EXPECT_FALSE(list->canHandle(&other));
    EXPECT_FALSE(list->canHandle(nullptr));
    EXPECT_EQ(list->getIconName(), "save");
}
