#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "LiveRig.h"
#include "ShellState.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

// Ctrl+Q in the editor quits the way the window's close button does: the shell saves the session as it is
// (nothing is reset first), and the next start brings it back: the values and the editor's size, also after
// the user dragged its corner.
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
    ASSERT_TRUE(startWithState(rig, state));
    // The window is sized to its editor before it first shows, which the rig waits for.
    int editorWidth = 0, editorHeight = 0;
    ASSERT_TRUE(rig.editorSize(editorWidth, editorHeight));
    rig.saveWindowShot("quit-1-started");

    // The editor's own resizer frame, dragged at its bottom-right corner: a plain view follows it, a skin
    // scales with it, keeping its proportions. Ctrl+Q comes after the drag's events.
    ASSERT_TRUE(rig.drag(editorWidth - 2, editorHeight - 2, 96, 48));
    ASSERT_TRUE(SpawnedProcess::waitFor(10.0, [&] {
        int width = 0, height = 0;
        return rig.editorSize(width, height) && width > editorWidth;
    })) << "the drag did not resize the editor";
    ASSERT_EQ(rig.quitWithKeys("ctrl+q", 30.0), 0);

    const auto saved = savedState(rig.settingsFile());
    ASSERT_GT(saved.getSize(), 0u) << "Ctrl+Q saved no state";
    auto quitState = makeProcessor();
    quitState->setStateInformation(saved.getData(), (int) saved.getSize());
    const int savedWidth = quitState->guiWidth, savedHeight = quitState->guiHeight;
    EXPECT_GT(savedWidth, editorWidth);
    EXPECT_GT(savedHeight, editorHeight);
    RecordProperty("editorSize", std::to_string(savedWidth) + "x" + std::to_string(savedHeight));

    // The next start reads what the quit wrote, and closing it writes the same session again; a skinned
    // editor comes back at its size from the skin's scale, to the pixel.
    rig.extraSettings["filterState"] = saved.toBase64Encoding().toStdString();
    ASSERT_TRUE(rig.startProgram(error)) << error;
    int restartedWidth = 0, restartedHeight = 0;
    ASSERT_TRUE(rig.editorSize(restartedWidth, restartedHeight));
    EXPECT_EQ(restartedWidth, savedWidth);
    EXPECT_EQ(restartedHeight, savedHeight);
    rig.saveWindowShot("quit-2-restarted");
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto again = savedState(rig.settingsFile());
    ASSERT_GT(again.getSize(), 0u);

    for (const auto* blob : { &saved, &again })
    {
        const auto restored = expectRestoredValues(*blob, expectedValues);
        EXPECT_EQ(restored->getId(), original->getId());
        EXPECT_EQ(restored->guiWidth, savedWidth);
        EXPECT_EQ(restored->guiHeight, savedHeight);
    }
}
