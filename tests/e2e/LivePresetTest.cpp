#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "LiveTone.h"
#include "ShellState.h"
#include "XmlAble.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

using namespace livetone;

namespace
{
// The tone's gain through a processor made in process from `state` with the preset file applied, as the
// program applies it: what the program must sound like once it has loaded that preset.
double renderedGainDb(const juce::MemoryBlock& state, const juce::File& presetFile)
{
    constexpr int period = 1024;
    auto processor = makeProcessor();
    processor->setStateInformation(state.getData(), (int) state.getSize());
    auto* strip = stripOf(processor.get());
    auto* list = strip != nullptr ? strip->getPresetList() : nullptr;
    if (list == nullptr || list->applyPreset(list->createPresetFromFile(presetFile), nullptr, XmlAble::presetMode) == nullptr)
        return 1000.0;
    processor->setRateAndBufferSizeDetails((double) rate, period);
    processor->prepareToPlay((double) rate, period);
    const auto wave = loudTone();
    const int channels = std::max(processor->getTotalNumInputChannels(), processor->getTotalNumOutputChannels());
    juce::AudioBuffer<float> buffer(channels, period);
    juce::MidiBuffer midi;
    std::vector<float> out(wave.size());
    for (size_t start = 0; start < wave.size(); start += period)
    {
        const int n = (int) std::min<size_t>(period, wave.size() - start);
        buffer.setSize(channels, n, false, false, true);
        buffer.clear();
        for (int ch = 0; ch < std::min(2, channels); ++ch)
            buffer.copyFrom(ch, 0, wave.data() + start, n);
        processor->processBlock(buffer, midi);
        std::copy(buffer.getReadPointer(0), buffer.getReadPointer(0) + n, out.begin() + (long) start);
    }
    processor->releaseResources();
    return settledGainDb(out);
}

// The place of a preset file among the items of its folder's menu: the menu lists the folder's presets in the
// order the file system gives them.
int menuIndexOf(const juce::File& folder, const juce::String& fileName)
{
    int index = 0;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFilesAndDirectories))
    {
        if (entry.isDirectory() || ! entry.getFile().getFileName().endsWith(".xml"))
            continue;
        if (entry.getFile().getFileName() == fileName)
            return index;
        ++index;
    }
    return -1;
}

// Polls until the menu shows with that many windows (a sub-menu open is a second one).
bool menuShows(const LiveRig& rig, size_t windows = 1)
{
    return SpawnedProcess::waitFor(20.0, [&] {
        return otherShownWindows(rig.getDisplay(), LiveRig::programName()).size() >= windows;
    });
}

// Chooses from the preset menu as a user does: a click on the bar's name at (x, y) opens it, keys walk into
// the sub-menu ("factory" is 0, "user" 1) and down to the item, a picture of the whole screen shows it open,
// and Return chooses it.
::testing::AssertionResult chooseFromMenu(const LiveRig& rig, int x, int y, int subMenu, int item,
                                          const std::string& picture)
{
    if (! rig.click(x, y))
        return ::testing::AssertionFailure() << "no click on the preset's name";
    if (! menuShows(rig))
        return ::testing::AssertionFailure() << "the preset menu did not open";
    std::string keys = "Down";
    for (int i = 0; i < subMenu; ++i)
        keys += " Down";
    keys += " Right";
    for (int i = 0; i < item; ++i)
        keys += " Down";
    if (! rig.pressKeys(keys))
        return ::testing::AssertionFailure() << "no keys";
    EXPECT_TRUE(menuShows(rig, 2)) << "the menu's part " << subMenu << " did not open";
    rig.saveScreenShot(picture);
    if (! rig.pressKeys("Return"))
        return ::testing::AssertionFailure() << "no Return";
    return ::testing::AssertionSuccess();
}
} // namespace

// The preset bar's menu and save button as a user meets them: a factory preset chosen from the menu is heard
// as that preset sounds; the sound changed and saved under a new name through the save dialog lands in the
// user folder, and after a restart the menu's "user" part lists it and choosing it brings that sound.
TEST(LivePresets, AFactoryPresetFromTheMenuAndAUserPresetSavedThroughTheDialogAreHeard)
{
    TemporaryDataFolders folders;
    // Ratio 1:1: the tone passes at unity gain until a preset brings compression.
    const auto plain = plainStrip(-20.0);
    ASSERT_NE(plain.strip, nullptr);
    const auto& state = plain.state;

    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, state));
    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    EXPECT_NEAR(heardGainDb(player), 0.0, 0.1);
    int editorWidth = 0, editorHeight = 0;
    ASSERT_TRUE(rig.editorSize(editorWidth, editorHeight));
    const ToolbarCells cells(editorWidth);
    const auto name = [&] { return rig.pixels(240, 4, editorWidth - 480, 20); };

    // A factory preset from the menu.
    const auto factory = juce::File(rig.getDataFolder()).getChildFile("Halvork/presets");
    const juce::String chosen = "drum smash.xml";
    const int index = menuIndexOf(factory, chosen);
    ASSERT_GE(index, 0) << factory.getFullPathName();
    const double factoryDb = renderedGainDb(state, factory.getChildFile(chosen));
    ASSERT_LT(factoryDb, -3.0) << "the preset must be heard apart from the start";
    const auto before = name();
    ASSERT_TRUE(chooseFromMenu(rig, editorWidth / 2, cells.y, 0, index, "presets-1-menu"));
    EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return name() != before; })) << "the bar did not name the choice";
    EXPECT_NEAR(heardGainDbOnceAt(player, factoryDb, 0.1), factoryDb, 0.1) << "the chosen preset was not heard";
    rig.saveWindowShot("presets-2-factory");

    // Less ratio, heard, then saved as a user preset through the save dialog.
    int x = 0, y = 0;
    ASSERT_TRUE(knobCentre("ratio", editorWidth, editorHeight, x, y));
    ASSERT_TRUE(rig.drag(x, y, 0, 150));
    double changedDb = factoryDb;
    SpawnedProcess::waitFor(60.0, [&] { return (changedDb = heardGainDb(player)) > factoryDb + 1.0; });
    ASSERT_GT(changedDb, factoryDb + 1.0) << "the ratio's drag was not heard";
    ASSERT_TRUE(rig.click(cells.save, cells.y));
    WindowGeometry dialog;
    ASSERT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return rig.findDialog("save preset", dialog); }))
        << "the save dialog did not open";
    rig.saveScreenShot("presets-3-save-dialog");
    // JUCE's own dialog: its file name box spans the width right of its label, 61 pixels above the bottom
    // (the buttons' row of 46, then half of the box's row of 30). A click focuses it; the name replaces the
    // one offered, and Return saves.
    ASSERT_TRUE(rig.clickOnScreen(dialog.x + dialog.width / 2 + 25, dialog.y + dialog.height - 61));
    ASSERT_TRUE(rig.pressKeys("ctrl+a", &dialog));
    ASSERT_TRUE(rig.typeText("my smash", &dialog));
    rig.saveScreenShot("presets-4-named");
    ASSERT_TRUE(rig.pressKeys("Return", &dialog));
    const auto userFolder = juce::File(rig.getHome()).getChildFile(".config/ZOLT/Halvork/presets");
    const auto saved = userFolder.getChildFile("my smash.xml");
    EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return ! rig.findDialog("save preset", dialog); }))
        << "the save dialog stayed";
    ASSERT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return saved.existsAsFile(); })) << saved.getFullPathName();
    EXPECT_FALSE(factory.getChildFile("my smash.xml").exists()) << "saved among the shipped presets";
    const double savedDb = renderedGainDb(state, saved);
    EXPECT_NEAR(savedDb, changedDb, 0.1) << "the saved preset does not hold the sound heard";
    rig.saveWindowShot("presets-5-saved");

    // The next start comes up at the first state; the menu's user part lists the saved preset, and choosing
    // it brings its sound.
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    rig.extraSettings["filterState"] = state.toBase64Encoding().toStdString();
    std::string error;
    ASSERT_TRUE(rig.startProgram(error)) << error;
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    EXPECT_NEAR(heardGainDbOnceAt(player, 0.0, 0.1), 0.0, 0.1);
    const int userIndex = menuIndexOf(userFolder, "my smash.xml");
    ASSERT_GE(userIndex, 0);
    const auto restarted = name();
    ASSERT_TRUE(chooseFromMenu(rig, editorWidth / 2, cells.y, 1, userIndex, "presets-6-user-menu"))
        << "after the restart";
    EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return name() != restarted; })) << "the bar did not name the choice";
    EXPECT_NEAR(heardGainDbOnceAt(player, savedDb, 0.1), savedDb, 0.1) << "the user preset was not heard";
    rig.saveWindowShot("presets-7-user");

    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto session = savedState(rig.settingsFile());
    const auto kept = keptPreset(session);
    EXPECT_EQ(kept.lastFile, saved);
    EXPECT_EQ(kept.presetName, "my smash");
}
