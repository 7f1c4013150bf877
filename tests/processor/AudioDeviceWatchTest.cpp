#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioDeviceWatch.h"
#include "support/FakeAudioDevice.h"

namespace
{
struct WatchFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_EQ(audio.openError, juce::String());
        ASSERT_NE(device(), nullptr);
    }
    FakeDevice* device() { return audio.device(); }

    // Both input pairs, as the side chain needs.
    FakeAudioSystem audio { 4 };
    FakeServer& server = audio.server;
    juce::AudioDeviceManager& manager = audio.manager;
};
} // namespace

TEST_F(WatchFixture, PollsAtMostOnceASecondAndLeavesARunningDeviceAlone)
{
    AudioDeviceWatch watch(manager);
    EXPECT_GE(watch.getPollInterval(), 1000);
    watch.poll();
    EXPECT_FALSE(watch.isDeviceLost());
    EXPECT_EQ(server.devicesMade, 1) << "a running device is left alone";
}

// The server stops and starts again: the watch says the device is lost, tries every poll while the server is
// away, and opens it again with the channels it ran with once the server is back.
TEST_F(WatchFixture, ALostDeviceIsReportedAndOpenedAgainWhenItsServerIsBack)
{
    AudioDeviceWatch watch(manager);
    int changes = 0;
    watch.onLostChanged = [&] { ++changes; };

    server.running = false;
    device()->lose();
    watch.poll();
    EXPECT_TRUE(watch.isDeviceLost());
    EXPECT_EQ(changes, 1);
    watch.poll();
    EXPECT_TRUE(watch.isDeviceLost()) << "no server yet";
    EXPECT_EQ(changes, 1);

    server.running = true;
    watch.poll();
    EXPECT_FALSE(watch.isDeviceLost());
    EXPECT_EQ(changes, 2);
    ASSERT_NE(device(), nullptr);
    EXPECT_TRUE(device()->isOpen());
    EXPECT_TRUE(device()->isPlaying());
    EXPECT_EQ(device()->getActiveInputChannels().countNumberOfSetBits(), 4);
    EXPECT_EQ(device()->getActiveOutputChannels().countNumberOfSetBits(), 2);
}

// Devices closed on purpose are not lost: the user chose no device, or no channels.
TEST_F(WatchFixture, ADeviceClosedOnPurposeIsNotReopened)
{
    AudioDeviceWatch watch(manager);
    struct Case
    {
        const char* what;
        bool noDevice;
    } cases[] = { { "no device", true }, { "no channels", false } };
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto setup = manager.getAudioDeviceSetup();
        setup.inputDeviceName = setup.outputDeviceName = "fake";
        if (c.noDevice)
            setup.inputDeviceName = setup.outputDeviceName = {};
        else
            setup.inputChannels = setup.outputChannels = {};
        ASSERT_EQ(manager.setAudioDeviceSetup(setup, true), juce::String());
        EXPECT_EQ(manager.getCurrentAudioDevice() == nullptr, c.noDevice);
        const int made = server.devicesMade;
        watch.poll();
        watch.poll();
        EXPECT_FALSE(watch.isDeviceLost());
        EXPECT_EQ(server.devicesMade, made);
    }
}
