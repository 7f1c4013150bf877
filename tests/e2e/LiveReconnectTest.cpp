#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "LiveTone.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

using namespace livetone;

namespace
{
// The notice's amber, as the title bar shows it left of the title, in the editor's coordinates (the title bar
// lies above the editor).
constexpr int noticeX = 74, noticeY = -17;
const std::string amber = "#F0B030";

// Whether a short burst of the loud tone comes back at its level.
bool toneComesThrough(JackPlayer& player)
{
    std::vector<float> burst(rate / 2);
    for (size_t n = 0; n < burst.size(); ++n)
        burst[n] = (n / 240) % 2 == 0 ? loud : -loud;
    if (! player.playAndRecord(burst, burst, 5.0))
        return false;
    double sum = 0.0;
    const auto& heard = player.recorded(0);
    for (size_t n = rate / 4; n < heard.size(); ++n)
        sum += (double) heard[n] * heard[n];
    const double db = 10.0 * std::log10(sum / (double) (heard.size() - rate / 4) + 1e-30) - 20.0 * std::log10(loud);
    return std::abs(db) < 1.0;
}
} // namespace

// The JACK server stopped and started again under its name, as a user does to change its rate: the window
// says the audio device is lost while it is gone, and the program connects again by itself, so that the tone
// comes through again within five seconds of the server's return.
TEST(LiveReconnect, ServerStoppedAndStartedAgainTheToneComesBack)
{
    TemporaryDataFolders folders;
    const auto plain = plainStrip(0.0);
    ASSERT_NE(plain.strip, nullptr);
    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, plain.state));
    auto player = std::make_unique<JackPlayer>(rig.getServerName());
    ASSERT_TRUE(player->isOpen());
    ASSERT_TRUE(player->connectTo(LiveRig::programName()));
    ASSERT_TRUE(toneComesThrough(*player)) << "no tone before the server stopped";
    EXPECT_NE(rig.pixelAt(noticeX, noticeY), amber) << "the lost-device notice shows while the device runs";

    player.reset();
    rig.stopJackServer();
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] { return rig.pixelAt(noticeX, noticeY) == amber; }))
        << "the window does not say that the audio device was lost";
    rig.saveWindowShot("reconnect-1-lost");
    EXPECT_TRUE(rig.isProgramRunning());

    std::string error;
    ASSERT_TRUE(rig.startJackServer(error)) << error;
    const auto back = std::chrono::steady_clock::now();
    bool heard = false;
    SpawnedProcess::waitFor(5.0, [&] {
        if (player == nullptr || ! player->isOpen())
            player = std::make_unique<JackPlayer>(rig.getServerName());
        heard = player->isOpen() && player->connectTo(LiveRig::programName()) && toneComesThrough(*player);
        if (! heard && player->isOpen())
            player = std::make_unique<JackPlayer>(rig.getServerName()); // a fresh client: connections start anew
        return heard;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - back).count();
    RecordProperty("secondsUntilHeard", std::to_string(seconds));
    EXPECT_TRUE(heard) << "the tone did not come back within 5 s of the server's return";
    EXPECT_TRUE(SpawnedProcess::waitFor(10.0, [&] { return rig.pixelAt(noticeX, noticeY) != amber; }))
        << "the lost-device notice stays after the device came back";
    rig.saveWindowShot("reconnect-2-back");

    player.reset();
    EXPECT_EQ(rig.closeProgram(30.0), 0);
}
