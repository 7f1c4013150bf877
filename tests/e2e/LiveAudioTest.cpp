/*
 * Sends two different test signals through the running program and checks that both come back
 * unchanged apart from one common delay. The delay is measured first, then used to line up the
 * recording with what was played.
 */
#include <gtest/gtest.h>

#include "DefaultState.h"
#include "JackPlayer.h"
#include "LiveRig.h"

TEST(LiveAudio, PassesTheInputThroughSampleForSample)
{
    LiveRig rig;
    std::string error;
    ASSERT_TRUE(rig.startServers(error)) << error;
    // The strip adds its noise floor to whatever it processes: a default state that mixes the dry signal
    // alone passes the input through bit for bit.
    ASSERT_TRUE(writeDefaultState(rig.getHome(), { { "dry", "1.0" }, { "wet", "0.0" } }, error)) << error;
    ASSERT_TRUE(rig.startProgram(error)) << error;

    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_EQ(player.getSampleRate(), 48000.0);
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));

    // In frames: 24000 of lead-in, 96000 of signal and 24000 left over, which give the delayed end
    // room to arrive.
    const size_t rate = 48000, leadIn = rate / 2, length = 2 * rate, total = 3 * rate;
    const auto left = testSignal(total, leadIn, length, 12345u);
    const auto right = testSignal(total, leadIn, length, 67890u);
    ASSERT_TRUE(player.playAndRecord(left, right, 60.0));

    const int offset = findOffset(left, player.recorded(0), (int) leadIn, 4096, (int) rate / 4);
    // A negative offset must end the test here, as the casts to size_t below would turn it into a
    // huge index.
    ASSERT_GE(offset, 0);
    EXPECT_EQ(findOffset(right, player.recorded(1), (int) leadIn, 4096, (int) rate / 4), offset);
    RecordProperty("offsetFrames", offset);

    // With an offset of 512, 95488 samples are compared and the last recorded index read is
    // 119999, inside the 144000 recorded.
    const size_t checked = length - (size_t) offset;
    size_t mismatches = 0;
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto& played = ch == 0 ? left : right;
        const auto& rec = player.recorded(ch);
        for (size_t n = leadIn; n < leadIn + checked; ++n)
            if (rec[n + (size_t) offset] != played[n])
                ++mismatches;
    }
    EXPECT_EQ(mismatches, 0u) << "offset " << offset;

    rig.saveScreenshot(std::string(HALVORK_E2E_OUTPUT_DIR) + "/standalone-window.png");
    EXPECT_EQ(rig.closeProgram(30.0), 0);
}
