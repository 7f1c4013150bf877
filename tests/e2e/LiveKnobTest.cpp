#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "MultiFxFrame.h"
#include "Parameter.h"
#include "ShellState.h"
#include "LiveTone.h"
#include "StaticCurve.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

using namespace livetone;


// The threshold knob dragged down and the ratio knob up by the pixel counts their drag rule gives for -20 dB
// and 4:1: the loud tone comes out where the static curve puts it at the values reached. Ctrl+Z takes the
// ratio back (no compression is heard), Ctrl+Y brings it again.
TEST(LiveKnob, DraggedKnobsAreHeardAndUndoAndRedoFromTheKeyboard)
{
    TemporaryDataFolders folders;
    const auto plain = plainStrip(0.0);
    ASSERT_NE(plain.strip, nullptr);
    auto* strip = plain.strip;
    const auto& state = plain.state;

    // The drag rule: the normalised value moves by one step per pixel, upwards.
    struct Turn
    {
        const char* id;
        double target, reached = 0.0;
        int dy = 0;
    } turns[] = { { "threshold", -20.0 }, { "ratio", 0.75 } };
    for (auto& turn : turns)
    {
        auto* p = parameterNamed(*strip, turn.id);
        const double lo = p->getMinimum(), hi = p->getMaximum(), step = p->getStepSize({}, false);
        const double from = (p->getValue() - lo) / (hi - lo), to = (turn.target - lo) / (hi - lo);
        turn.dy = (int) std::lround((from - to) / step);
        turn.reached = lo + (hi - lo) * (from - turn.dy * step);
    }
    const double reachedThreshold = turns[0].reached, reachedRatio = turns[1].reached;
    RecordProperty("threshold", std::to_string(reachedThreshold));
    RecordProperty("ratio", std::to_string(reachedRatio));

    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, state));
    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    EXPECT_NEAR(heardGainDb(player), 0.0, 0.1) << "at ratio 1:1 the tone passes";

    int editorWidth = 0, editorHeight = 0;
    ASSERT_TRUE(rig.editorSize(editorWidth, editorHeight));
    for (auto& turn : turns)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(knobCentre(turn.id, editorWidth, editorHeight, x, y)) << turn.id;
        ASSERT_TRUE(rig.drag(x, y, 0, turn.dy)) << turn.id;
    }
    const double expectedDb = 20.0 * std::log10(settledGain(loud, reachedThreshold, reachedRatio));
    ASSERT_LT(expectedDb, -6.0);
    const double draggedDb = heardGainDbOnceAt(player, expectedDb, 0.5);
    rig.saveWindowShot("knob-1-dragged");
    EXPECT_NEAR(draggedDb, expectedDb, 0.5);
    RecordProperty("expectedDb", std::to_string(expectedDb));
    RecordProperty("heardDb", std::to_string(draggedDb));

    ASSERT_TRUE(rig.pressKeys("ctrl+z"));
    const double undoneDb = heardGainDbOnceAt(player, 0.0, 0.1);
    rig.saveWindowShot("knob-2-undone");
    EXPECT_NEAR(undoneDb, 0.0, 0.1) << "Ctrl+Z left the ratio";

    ASSERT_TRUE(rig.pressKeys("ctrl+y"));
    const double redoneDb = heardGainDbOnceAt(player, expectedDb, 0.5);
    rig.saveWindowShot("knob-3-redone");
    EXPECT_NEAR(redoneDb, expectedDb, 0.5) << "Ctrl+Y did not bring the ratio back";

    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto saved = savedState(rig.settingsFile());
    auto restored = makeProcessor();
    restored->setStateInformation(saved.getData(), (int) saved.getSize());
    auto* restoredStrip = stripOf(restored.get());
    ASSERT_NE(restoredStrip, nullptr);
    EXPECT_NEAR(parameterNamed(*restoredStrip, "threshold")->getValue(), reachedThreshold, 1.0e-6);
    EXPECT_NEAR(parameterNamed(*restoredStrip, "ratio")->getValue(), reachedRatio, 1.0e-6);
}


// The toolbar as a user meets it: the undo and redo buttons take a knob's drag back and bring it again, heard;
// the settings panel and the about screen open and close; the preset bar steps to the next factory preset and
// back, and the session keeps the preset's name.
TEST(LiveKnob, TheToolbarsButtonsUndoRedoPanelsAndPresets)
{
    TemporaryDataFolders folders;
    const auto plain = plainStrip(-20.0);
    ASSERT_NE(plain.strip, nullptr);
    auto* ratio = parameterNamed(*plain.strip, "ratio");
    const int dy = -(int) std::lround(0.75 / ratio->getStepSize({}, false));
    const auto& state = plain.state;

    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, state));
    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    int editorWidth = 0, editorHeight = 0;
    ASSERT_TRUE(rig.editorSize(editorWidth, editorHeight));
    const ToolbarCells cells(editorWidth);

    int x = 0, y = 0;
    ASSERT_TRUE(knobCentre("ratio", editorWidth, editorHeight, x, y));
    ASSERT_TRUE(rig.drag(x, y, 0, dy));
    const double expectedDb = 20.0 * std::log10(settledGain(loud, -20.0, -dy * ratio->getStepSize({}, false)));
    EXPECT_NEAR(heardGainDbOnceAt(player, expectedDb, 0.5), expectedDb, 0.5);
    ASSERT_TRUE(rig.click(cells.undo, cells.y));
    EXPECT_NEAR(heardGainDbOnceAt(player, 0.0, 0.1), 0.0, 0.1) << "the undo button left the ratio";
    rig.saveWindowShot("toolbar-1-undone");
    ASSERT_TRUE(rig.click(cells.redo, cells.y));
    EXPECT_NEAR(heardGainDbOnceAt(player, expectedDb, 0.5), expectedDb, 0.5) << "the redo button did not bring it";

    // The panels cover the middle of the skin while they show.
    const int px = editorWidth / 2, py = editorHeight / 2;
    const auto skinPixel = rig.pixelAt(px, py);
    ASSERT_FALSE(skinPixel.empty());
    ASSERT_TRUE(rig.click(cells.settings, cells.y));
    EXPECT_TRUE(pixelBecomes(rig, px, py, skinPixel, false)) << "the settings panel did not open";
    rig.saveWindowShot("toolbar-2-settings");
    ASSERT_TRUE(rig.click(cells.settings, cells.y));
    EXPECT_TRUE(pixelBecomes(rig, px, py, skinPixel, true)) << "the settings panel did not close";

    ASSERT_TRUE(rig.click(cells.about, cells.y));
    EXPECT_TRUE(pixelBecomes(rig, px, py, skinPixel, false)) << "the about screen did not open";
    rig.saveWindowShot("toolbar-3-about");
    // Its close button, under the logo in the middle.
    ASSERT_TRUE(rig.click(editorWidth / 2, editorHeight * 435 / 612));
    EXPECT_TRUE(pixelBecomes(rig, px, py, skinPixel, true)) << "the about screen did not close";

    // The preset bar's name, seen as pixels: next shows another name, next again a third, previous the
    // second again.
    const auto name = [&] { return rig.pixels(240, 4, editorWidth - 480, 20); };
    const auto none = name();
    ASSERT_FALSE(none.empty());
    const auto stepTo = [&](int cellX, const std::string& from) {
        std::string now;
        EXPECT_TRUE(rig.click(cellX, cells.y));
        EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return (now = name()) != from; }));
        return now;
    };
    const auto first = stepTo(cells.next, none);
    rig.saveWindowShot("toolbar-4-next");
    const auto second = stepTo(cells.next, first);
    EXPECT_TRUE(second != none);
    EXPECT_TRUE(rig.click(216, cells.y)); // previous, left of the name
    EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return name() == first; })) << "previous did not go back";
    rig.saveWindowShot("toolbar-5-previous");

    // A snapshot of the preset's sound: its button appears left of the camera; the ratio turned away from it
    // is heard, and a click on the snapshot brings the sound back.
    const double presetDb = heardGainDb(player);
    ASSERT_TRUE(rig.click(cells.snapshot, cells.y));
    ASSERT_TRUE(rig.drag(x, y, 0, 200));
    // Less ratio: louder.
    double awayDb = presetDb;
    SpawnedProcess::waitFor(60.0, [&] { return (awayDb = heardGainDb(player)) > presetDb + 0.5; });
    EXPECT_GT(awayDb, presetDb + 0.5) << "the ratio's drag was not heard";
    rig.saveWindowShot("toolbar-6-snapshot");
    ASSERT_TRUE(rig.click(cells.snapshot - 25, cells.y));
    EXPECT_NEAR(heardGainDbOnceAt(player, presetDb, 0.1), presetDb, 0.1) << "the snapshot did not bring the sound back";
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto saved = savedState(rig.settingsFile());
    // The session keeps the file of the preset shown, a factory preset, and the next start shows its name.
    const auto kept = keptPreset(saved);
    ASSERT_TRUE(kept.found);
    const auto& last = kept.lastFile;
    RecordProperty("presetKept", last.getFileName().toStdString());
    EXPECT_TRUE(juce::File(HALVORK_STANDALONE_PATH).getSiblingFile("ZOLT/Halvork/presets").getChildFile(last.getFileName()).existsAsFile())
        << last.getFullPathName();
    rig.extraSettings["filterState"] = saved.toBase64Encoding().toStdString();
    std::string error;
    ASSERT_TRUE(rig.startProgram(error)) << error;
    // The bar names a preset again (its pixels cannot be compared with the first run's: the snapshot taken
    // there now narrows the name), and the session it keeps names the preset shown at the quit.
    std::string restartedName;
    EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return (restartedName = name()) != none && ! restartedName.empty(); }));
    rig.saveWindowShot("toolbar-7-restarted");
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto again = savedState(rig.settingsFile());
    EXPECT_EQ(keptPreset(again).presetName, last.getFileNameWithoutExtension());
}
