#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "LiveTone.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

using namespace livetone;

namespace
{
constexpr float quiet = 0.05f; // -26 dBFS: below the threshold by itself
// The tick of the second row of the input channel list, from the dialog's top-left.
constexpr int inputPairTickX = 185, inputPairTickY = 239;
// The "Mute audio input" switch at the top of the dialog, and the "Settings..." button of the window's input
// notice from the window's top-right (JUCE's border of 4, its bar 30 high below the title bar of 26).
constexpr int muteX = 325, muteY = 24, noticeButtonFromRight = 4 + 5 + 35, noticeButtonY = 4 + 26 + 15;
const std::string settingsTitle = "Audio/MIDI Settings";

// A quiet 1 kHz tone on the main pair and, when keyed, the loud square wave on the side-chain pair; the tone's
// gain in dB over the settled second, in what came back.
double toneGainDb(JackPlayer& keys, bool keyed)
{
    std::vector<float> tone(3 * rate);
    for (size_t n = 0; n < tone.size(); ++n)
        tone[n] = quiet * (float) std::sin(2.0 * M_PI * 1000.0 * (double) n / (double) rate);
    const auto key = keyed ? loudTone() : std::vector<float>(tone.size(), 0.0f);
    if (! keys.playAndRecord({ tone, tone, key, key }, 60.0))
        return 1000.0;
    double sum = 0.0;
    const auto& heard = keys.recorded(0);
    for (size_t n = 3 * rate / 2; n < 5 * rate / 2 && n < heard.size(); ++n)
        sum += (double) heard[n] * heard[n];
    return 10.0 * std::log10(sum / (double) rate) - 20.0 * std::log10(quiet / std::sqrt(2.0));
}

// Taken again until the condition on the heard gain holds, or a minute has passed: the program may take a
// click after the next tone has begun.
double toneGainDbOnce(JackPlayer& keys, const std::function<bool(double)>& wanted)
{
    double heard = 1000.0;
    SpawnedProcess::waitFor(60.0, [&] {
        heard = toneGainDb(keys, true);
        return wanted(heard);
    });
    return heard;
}
} // namespace

// The side-chain pair chosen in the audio settings as a user does: the program's input device has four capture
// ports (a test client's outputs); the input notice's button opens the settings, where the input is unmuted;
// the settings from the Options menu tick the second pair next to the first, and the processor runs with four
// inputs. A loud key on inputs 3+4 then holds down a quiet tone on 1+2 while the
// skin's EXT switch is lit, and leaves it alone when EXT is off.
TEST(LiveSideChain, SecondInputPairChosenInTheSettingsKeysTheCompressor)
{
    TemporaryDataFolders folders;
    auto plain = plainStrip(-20.0);
    ASSERT_NE(plain.strip, nullptr);
    parameterNamed(*plain.strip, "ratio")->setValue(nullptr, {}, true, 0.75);
    parameterNamed(*plain.strip, "externalSC")->setValue(nullptr, {}, true, 0.0);
    juce::MemoryBlock state;
    plain.processor->getStateInformation(state);

    LiveRig rig;
    std::string error;
    ASSERT_TRUE(rig.startServers(error)) << error;
    JackPlayer keys(rig.getServerName(), "halvork_keys", 4);
    ASSERT_TRUE(keys.isOpen());
    rig.inputDevice = "halvork_keys";
    rig.extraSettings["filterState"] = state.toBase64Encoding().toStdString();
    // The input starts muted, as a new user's does.
    rig.inputMuted = true;
    ASSERT_TRUE(rig.startProgram(error)) << error;
    ASSERT_TRUE(keys.recordFrom(LiveRig::programName()));

    // The notice's "Settings..." opens the settings, where the input is unmuted; the notice then goes and the
    // window loses its height.
    WindowGeometry window, dialog;
    ASSERT_TRUE(rig.findWindow(window));
    ASSERT_TRUE(rig.click(window.width - noticeButtonFromRight, noticeButtonY, true));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] { return rig.findDialog(settingsTitle, dialog); }))
        << "the notice's button did not open the audio settings";
    ASSERT_TRUE(rig.clickOnScreen(dialog.x + muteX, dialog.y + muteY));
    WindowGeometry unmuted;
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] {
        return rig.findWindow(unmuted) && unmuted.height == window.height - 30;
    })) << "the input stayed muted";
    rig.inputMuted = false;
    ASSERT_TRUE(rig.pressKeys("Escape", &dialog));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] { return ! rig.findDialog(settingsTitle, dialog); }));

    // Options > "Audio/MIDI Settings...", the first item, from the keyboard: up from the first item (where the
    // pointer may be) or from none both reach the last one, three more the first.
    ASSERT_TRUE(rig.click(30, 15, true));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] {
        return ! otherShownWindows(rig.getDisplay(), LiveRig::programName()).empty();
    })) << "the Options menu did not open";
    ASSERT_TRUE(rig.pressKeys("Up Up Up Up Return"));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] { return rig.findDialog(settingsTitle, dialog); }))
        << "the audio settings did not open";
    rig.saveScreenShot("sidechain-1-settings");
    // The tick of the second row of the active input channels ("out_3 + out_4").
    EXPECT_FALSE(keys.isOutputConnected(2)) << "the program's default is the main pair alone";
    ASSERT_TRUE(rig.clickOnScreen(dialog.x + inputPairTickX, dialog.y + inputPairTickY));
    const bool bothPairs = SpawnedProcess::waitFor(10.0, [&] {
        return keys.isOutputConnected(0) && keys.isOutputConnected(1) && keys.isOutputConnected(2)
               && keys.isOutputConnected(3);
    });
    rig.saveScreenShot("sidechain-2-both-pairs");
    ASSERT_TRUE(bothPairs) << "the settings did not take both input pairs";
    // The device was opened again for the new channels, which took its connections to the recorder with it.
    keys.recordFrom(LiveRig::programName());
    ASSERT_TRUE(keys.isInputConnected(0) && keys.isInputConnected(1));
    ASSERT_TRUE(rig.pressKeys("Escape", &dialog));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] { return ! rig.findDialog(settingsTitle, dialog); }));

    const double offDb = toneGainDbOnce(keys, [](double db) { return std::abs(db) < 1.0; });
    EXPECT_LT(std::abs(offDb), 1.0) << "EXT off: the key on inputs 3+4 must not touch the tone";

    int editorWidth = 0, editorHeight = 0, x = 0, y = 0;
    ASSERT_TRUE(rig.editorSize(editorWidth, editorHeight));
    ASSERT_TRUE(knobCentre("externalSC", editorWidth, editorHeight, x, y));
    ASSERT_TRUE(rig.click(x, y));
    const double onDb = toneGainDbOnce(keys, [](double db) { return db < -5.0 && db > -30.0; });
    rig.saveWindowShot("sidechain-3-ext-on");
    EXPECT_LT(onDb, -5.0) << "EXT on: the loud key must hold the tone down";
    EXPECT_GT(onDb, -30.0) << "EXT on: the tone is held down, not gone";
    RecordProperty("extOnGainDb", std::to_string(onDb));

    ASSERT_TRUE(rig.click(x, y));
    const double againDb = toneGainDbOnce(keys, [](double db) { return std::abs(db) < 1.0; });
    EXPECT_LT(std::abs(againDb), 1.0) << "EXT off again: the tone passes";
    RecordProperty("extOffGainDb", std::to_string(againDb));

    EXPECT_EQ(rig.closeProgram(30.0), 0);
}
