#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "LiveRig.h"
#include "ShellState.h"
#include "support/TemporaryDataFolders.h"

// Ctrl+Q in the editor quits the way the window's close button does: the shell saves the session as it is
// (nothing is reset first), and the next start brings it back.
TEST(LiveQuit, CtrlQQuitsAndTheSessionComesBackAtTheNextStart)
{
    TemporaryDataFolders folders;
    auto original = makeProcessor();
    ASSERT_NE(original, nullptr);
    auto params = original->getParameters();
    ASSERT_FALSE(params.isEmpty());
    for (int i = 0; i < params.size(); ++i)
        params[i]->setValueNotifyingHost((float) std::fmod(0.61 + 0.173 * i, 1.0));
    original->guiWidth = 1000;
    original->guiHeight = 640;
    juce::MemoryBlock state;
    original->getStateInformation(state);
    const auto expectedValues = hostValues(*original);

    LiveRig rig;
    std::string error;
    ASSERT_TRUE(rig.startServers(error)) << error;
    rig.extraSettings["filterState"] = state.toBase64Encoding().toStdString();
    ASSERT_TRUE(rig.startProgram(error)) << error;
    rig.saveScreenshot(std::string(HALVORK_E2E_OUTPUT_DIR) + "/before-ctrl-q.png");
    ASSERT_EQ(rig.quitWithKeys("ctrl+q", 30.0), 0);

    const auto saved = savedState(rig.settingsFile());
    ASSERT_GT(saved.getSize(), 0u) << "Ctrl+Q saved no state";

    // The next start reads what the quit wrote, and closing it writes the same session again.
    rig.extraSettings["filterState"] = saved.toBase64Encoding().toStdString();
    ASSERT_TRUE(rig.startProgram(error)) << error;
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto again = savedState(rig.settingsFile());
    ASSERT_GT(again.getSize(), 0u);

    // The editor's size comes back as it was at the quit (with the shipped skin it is the skin's size at its
    // scale, not the 1000 x 640 stored before the first start).
    auto first = makeProcessor();
    first->setStateInformation(saved.getData(), (int) saved.getSize());
    EXPECT_GT(first->guiWidth, 0);
    EXPECT_GT(first->guiHeight, 0);
    for (const auto* blob : { &saved, &again })
    {
        auto restored = makeProcessor();
        restored->setStateInformation(blob->getData(), (int) blob->getSize());
        const auto values = hostValues(*restored);
        ASSERT_EQ(values.size(), expectedValues.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], expectedValues[i], 1.0e-6f) << "host parameter " << i;
        EXPECT_EQ(restored->getId(), original->getId());
        EXPECT_EQ(restored->guiWidth, first->guiWidth);
        EXPECT_EQ(restored->guiHeight, first->guiHeight);
    }
}
