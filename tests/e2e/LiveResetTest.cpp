#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "JackPlayer.h"
#include "LiveSound.h"
#include "LiveRig.h"
#include "MultiFxFrame.h"
#include "ShellState.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"


// Options > "Reset to default state" makes a new processor and a new editor in the same window: the program
// keeps running with the default state, and keys typed into the window afterwards reach the new editor.
using namespace livesound;

TEST(LiveReset, ResetToTheDefaultStateThenKeysStillRunning)
{
    TemporaryDataFolders folders;
    auto original = makeProcessor();
    auto* element = stripOf(original.get());
    ASSERT_NE(element, nullptr);
    // The dry signal alone: the input comes back bit for bit, which the default state (wet) does not give.
    element->getDryParameter().setValue(nullptr, {}, true, 1.0);
    element->getWetParameter().setValue(nullptr, {}, true, 0.0);
    juce::MemoryBlock state;
    original->getStateInformation(state);
    const auto defaults = hostValues(*makeProcessor());

    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, state));
    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    const auto before = playThrough(player);
    ASSERT_GE(before.offset, 0);
    EXPECT_EQ(before.mismatches, 0u);
    rig.saveWindowShot("reset-1-before");

    // The Options button in JUCE's title bar opens the shell's menu, a window of its own.
    ASSERT_TRUE(rig.click(30, 15, true));
    std::vector<WindowGeometry> menus;
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] {
        menus = otherShownWindows(rig.getDisplay(), LiveRig::programName());
        return ! menus.empty();
    })) << "the Options menu did not open";
    rig.saveScreenShot("reset-2-menu");
    // The last item, "Reset to default state", chosen with the keyboard: up from the first item or from none
    // both reach it (a click races the menu's own polling of the mouse), then return.
    ASSERT_TRUE(rig.pressKeys("Up Return"));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] {
        return otherShownWindows(rig.getDisplay(), LiveRig::programName()).empty();
    })) << "the menu stayed open";

    // Keys after the reset: the editor's own commands and a plain key, into the window that was kept.
    ASSERT_TRUE(rig.pressKeys("ctrl+z ctrl+y a space"));
    // Taken again until the reset is heard: the program may handle the menu after the noise has begun.
    Heard after;
    SpawnedProcess::waitFor(60.0, [&] {
        after = playThrough(player);
        return after.offset >= 0 && after.mismatches > 0;
    });
    EXPECT_TRUE(rig.isProgramRunning());
    EXPECT_TRUE(windowExists(rig.getDisplay(), LiveRig::programName()));
    rig.saveWindowShot("reset-3-after");
    // The default state mixes the strip's output, which adds its noise floor below 1e-4.
    ASSERT_GE(after.offset, 0);
    EXPECT_GT(after.mismatches, 0u) << "the input still came back unchanged: no reset";
    EXPECT_LT(after.worst, 1.1e-4);
    ASSERT_TRUE(rig.pressKeys("b"));
    ASSERT_EQ(rig.closeProgram(30.0), 0);

    const auto saved = savedState(rig.settingsFile());
    ASSERT_GT(saved.getSize(), 0u);
    expectRestoredValues(saved, defaults);
}
