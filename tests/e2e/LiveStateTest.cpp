#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "support/TemporaryDataFolders.h"
#include "MultiFxFrame.h"
#include "ShellState.h"

// The shell restores the state it is given, runs with it, and writes it back when the user closes the window.
TEST(LiveState, TheShellKeepsTheProcessorStateAcrossRuns)
{
    TemporaryDataFolders folders;
    auto original = makeProcessor();
    auto* element = stripOf(original.get());
    ASSERT_NE(element, nullptr);
    auto params = original->getParameters();
    ASSERT_FALSE(params.isEmpty());
    for (int i = 0; i < params.size(); ++i)
        params[i]->setValueNotifyingHost((float) std::fmod(0.3 + 0.217 * i, 1.0));
    // x2 oversampling through the linear-phase filters: a latency that the bypass must keep.
    element->getRealtimeOverSampler().getRatioParameter().setValue(nullptr, {}, true, 1.0);
    original->setBypassed(true);
    juce::MemoryBlock state;
    original->getStateInformation(state);
    const auto expectedValues = hostValues(*original);

    // The latency the program reports with that state, from the same code in process.
    const int latency = reportedLatency(state);
    ASSERT_GT(latency, 0);

    LiveRig rig;
    std::string error;
    ASSERT_TRUE(startWithState(rig, state));

    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    const size_t rate = 48000, leadIn = rate / 2, length = rate, total = 2 * rate;
    const auto left = testSignal(total, leadIn, length, 424242u);
    const auto right = testSignal(total, leadIn, length, 171717u);
    ASSERT_TRUE(player.playAndRecord(left, right, 60.0));

    // Bypassed with compensation: the input itself, held back by the latency on top of whole JACK periods.
    const int offset = findOffset(left, player.recorded(0), (int) leadIn, 4096, (int) rate / 4);
    RecordProperty("offsetFrames", offset);
    RecordProperty("latency", latency);
    ASSERT_GE(offset, latency);
    EXPECT_EQ((offset - latency) % 1024, 0) << "offset " << offset << ", latency " << latency;
    size_t mismatches = 0;
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto& played = ch == 0 ? left : right;
        const auto& rec = player.recorded(ch);
        for (size_t n = leadIn; n + (size_t) offset < rec.size() && n < leadIn + length; ++n)
            if (rec[n + (size_t) offset] != played[n])
                ++mismatches;
    }
    EXPECT_EQ(mismatches, 0u);
    ASSERT_EQ(rig.closeProgram(30.0), 0);

    // The second run starts from what the first one wrote, and writes it again on closing.
    const auto firstSaved = savedState(rig.settingsFile());
    ASSERT_GT(firstSaved.getSize(), 0u) << "the program saved no state";
    rig.extraSettings["filterState"] = firstSaved.toBase64Encoding().toStdString();
    ASSERT_TRUE(rig.startProgram(error)) << error;
    // Used before it is closed, as a user would: it is still bypassed, so the input comes back unchanged.
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    ASSERT_TRUE(player.playAndRecord(left, right, 60.0));
    EXPECT_EQ(findOffset(left, player.recorded(0), (int) leadIn, 4096, (int) rate / 4) % 1024, latency);
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto secondSaved = savedState(rig.settingsFile());
    ASSERT_GT(secondSaved.getSize(), 0u);

    const auto restored = expectRestoredValues(secondSaved, expectedValues);
    EXPECT_TRUE(restored->isBypassed());
    EXPECT_EQ(restored->getId(), original->getId());
    EXPECT_EQ(restored->getMultiFxProduct()->getElement()->getRealtimeOverSampler().getRatioParameter().getValue(), 1.0);
}
