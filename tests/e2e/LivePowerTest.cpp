#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "LiveSound.h"
#include "MultiFxFrame.h"
#include "ShellState.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

using namespace livesound;

namespace
{
// The sound taken again until it comes back unchanged at `offset`, or the time-out.
Heard heardOnceAt(JackPlayer& player, int offset)
{
    Heard heard;
    SpawnedProcess::waitFor(60.0, [&] {
        heard = playThrough(player);
        return heard.offset == offset && heard.mismatches == 0;
    });
    return heard;
}
} // namespace

// The power button in the toolbar bypasses the strip running at x2 through the linear-phase filters: with
// compensation (the settings panel's "compensate latency on bypass") the input comes back unchanged, held back
// by the latency the processor reports on top of the rig's own offset; without it, at the rig's offset alone.
// The rig's offset is found by a run at neutral settings (x1, the dry signal alone).
TEST(LivePower, PowerOffBypassesWithTheReportedLatencyWhenCompensating)
{
    TemporaryDataFolders folders;
    auto neutral = makeProcessor();
    auto* strip = stripOf(neutral.get());
    ASSERT_NE(strip, nullptr);
    strip->getDryParameter().setValue(nullptr, {}, true, 1.0);
    strip->getWetParameter().setValue(nullptr, {}, true, 0.0);
    juce::MemoryBlock neutralState;
    neutral->getStateInformation(neutralState);

    auto doubled = makeProcessor();
    stripOf(doubled.get())->getRealtimeOverSampler().getRatioParameter().setValue(nullptr, {}, true, 1.0);
    juce::MemoryBlock doubledState;
    doubled->getStateInformation(doubledState);
    const int latency = reportedLatency(doubledState);
    ASSERT_GT(latency, 0);
    RecordProperty("latency", latency);

    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, neutralState));
    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    const auto through = playThrough(player);
    ASSERT_GE(through.offset, 0);
    ASSERT_EQ(through.mismatches, 0u);
    const int rigOffset = through.offset;
    RecordProperty("rigOffset", rigOffset);
    ASSERT_EQ(rig.closeProgram(30.0), 0);

    rig.extraSettings["filterState"] = doubledState.toBase64Encoding().toStdString();
    std::string error;
    ASSERT_TRUE(rig.startProgram(error)) << error;
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    int editorWidth = 0, editorHeight = 0;
    ASSERT_TRUE(rig.editorSize(editorWidth, editorHeight));
    constexpr int toolbarY = 14, powerX = 13, settingsX = 38, compensateY = 170;

    ASSERT_TRUE(rig.click(powerX, toolbarY));
    const auto compensated = heardOnceAt(player, rigOffset + latency);
    rig.saveWindowShot("power-1-off");
    EXPECT_EQ(compensated.offset, rigOffset + latency);
    EXPECT_EQ(compensated.mismatches, 0u);

    // The settings panel's row, clicked on its value.
    ASSERT_TRUE(rig.click(settingsX, toolbarY));
    ASSERT_TRUE(rig.click(editorWidth - 150, compensateY));
    const auto uncompensated = heardOnceAt(player, rigOffset);
    rig.saveWindowShot("power-2-uncompensated");
    EXPECT_EQ(uncompensated.offset, rigOffset);
    EXPECT_EQ(uncompensated.mismatches, 0u);
    ASSERT_EQ(rig.closeProgram(30.0), 0);

    const auto saved = savedState(rig.settingsFile());
    auto restored = makeProcessor();
    restored->setStateInformation(saved.getData(), (int) saved.getSize());
    EXPECT_TRUE(restored->isBypassed());
}
