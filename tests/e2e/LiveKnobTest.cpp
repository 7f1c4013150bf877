#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "JackPlayer.h"
#include "LiveRig.h"
#include "MultiFxFrame.h"
#include "Parameter.h"
#include "ShellState.h"
#include "StaticCurve.h"
#include "support/SpawnedProcess.h"
#include "support/TemporaryDataFolders.h"

namespace
{
constexpr size_t rate = 48000;
constexpr float loud = 0.5f;

Parameter* parameterNamed(MultiFXChainElement& strip, const juce::String& name)
{
    for (auto* p : strip.getParameters())
        if (p->getName() == name)
            return p;
    return nullptr;
}

// A loud 100 Hz square wave for 3 s; its gain in dB over whole periods of the settled second from 1.5 s on
// (the program's latency is far below that, so no alignment is needed).
double heardGainDb(JackPlayer& player)
{
    std::vector<float> wave(3 * rate);
    for (size_t n = 0; n < wave.size(); ++n)
        wave[n] = (n / 240) % 2 == 0 ? loud : -loud;
    if (! player.playAndRecord(wave, wave, 60.0))
        return 1000.0;
    double sum = 0.0;
    const auto& rec = player.recorded(0);
    for (size_t n = 3 * rate / 2; n < 5 * rate / 2; ++n)
        sum += (double) rec[n] * rec[n];
    return 10.0 * std::log10(sum / (double) rate) - 20.0 * std::log10(loud);
}

// The centre of a comp of the shipped default skin, in the editor's coordinates: the panel is scaled to the
// editor's width and sits below the toolbar, the help bar below it.
bool knobCentre(const juce::String& id, int editorWidth, int editorHeight, int& x, int& y)
{
    const auto file = juce::File(HALVORK_STANDALONE_PATH).getSiblingFile("ZOLT/Halvork/skins/default/skin.zoltskin");
    const auto skin = juce::parseXML(file);
    if (skin == nullptr)
        return false;
    const auto bounds = juce::StringArray::fromTokens(skin->getStringAttribute("bounds"), " ", {});
    const double scale = (double) editorWidth / bounds[2].getDoubleValue();
    const double panelHeight = bounds[3].getDoubleValue() * scale;
    const double toolbar = (editorHeight - panelHeight) / 2.0;
    for (auto* comp : skin->getChildByName("comps")->getChildIterator())
        if (comp->getStringAttribute("id") == id)
        {
            const auto area = juce::StringArray::fromTokens(comp->getStringAttribute("graphicarea"), " ", {});
            x = juce::roundToInt((area[0].getDoubleValue() + area[2].getDoubleValue() / 2) * scale);
            y = juce::roundToInt(toolbar + (area[1].getDoubleValue() + area[3].getDoubleValue() / 2) * scale);
            return true;
        }
    return false;
}
// The gain heard, taken again until it is within `tolerance` of `expectedDb` or `seconds` have passed: the
// program may handle the input after the next tone has begun.
double heardGainDbOnceAt(JackPlayer& player, double expectedDb, double tolerance, double seconds = 60.0)
{
    double heard = 1000.0;
    SpawnedProcess::waitFor(seconds, [&] {
        heard = heardGainDb(player);
        return std::abs(heard - expectedDb) <= tolerance;
    });
    return heard;
}
} // namespace

// The threshold knob dragged down and the ratio knob up by the pixel counts their drag rule gives for -20 dB
// and 4:1: the loud tone comes out where the static curve puts it at the values reached. Ctrl+Z takes the
// ratio back (no compression is heard), Ctrl+Y brings it again.
TEST(LiveKnob, DraggedKnobsAreHeardAndUndoAndRedoFromTheKeyboard)
{
    TemporaryDataFolders folders;
    auto original = makeProcessor();
    auto* strip = stripOf(original.get());
    ASSERT_NE(strip, nullptr);
    const std::pair<const char*, double> setup[] = { { "threshold", 0.0 }, { "ratio", 0.0 },   { "attack", 0.0 },
                                                     { "release", 0.0 },   { "knee", 0.0 },    { "link", 1.0 },
                                                     { "makeup", 0.0 },    { "mix", 1.0 },     { "ecoMode", 1.0 },
                                                     { "revision", 1.0 },  { "highpass", 0.0 }, { "ms", 0.0 } };
    for (auto& [name, value] : setup)
    {
        auto* p = parameterNamed(*strip, name);
        ASSERT_NE(p, nullptr) << name;
        p->setValue(nullptr, {}, true, value);
    }
    juce::MemoryBlock state;
    original->getStateInformation(state);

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

    WindowGeometry window;
    ASSERT_TRUE(rig.findWindow(window));
    const int editorWidth = window.width - 8, editorHeight = window.height - 8 - 26;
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

namespace
{
// Cells of the toolbar in one row over an editor of width w, in the editor's coordinates (28 pixels a cell).
struct ToolbarCells
{
    explicit ToolbarCells(int w) : next(w - 214), snapshot(w - 157), undo(w - 129), redo(w - 105), about(w - 18) {}
    static constexpr int y = 14, power = 13, settings = 38;
    int next, snapshot, undo, redo, about;
};

// Polls until the editor's pixel at (x, y) is (or is not) `colour`.
bool pixelBecomes(const LiveRig& rig, int x, int y, const std::string& colour, bool equal, double seconds = 20.0)
{
    return SpawnedProcess::waitFor(seconds, [&] { return (rig.pixelAt(x, y) == colour) == equal; });
}
} // namespace

// The toolbar as a user meets it: the undo and redo buttons take a knob's drag back and bring it again, heard;
// the settings panel and the about screen open and close; the preset bar steps to the next factory preset and
// back, and the session keeps the preset's name.
TEST(LiveKnob, TheToolbarsButtonsUndoRedoPanelsAndPresets)
{
    TemporaryDataFolders folders;
    auto original = makeProcessor();
    auto* strip = stripOf(original.get());
    ASSERT_NE(strip, nullptr);
    const std::pair<const char*, double> setup[] = { { "threshold", -20.0 }, { "ratio", 0.0 },   { "attack", 0.0 },
                                                     { "release", 0.0 },     { "knee", 0.0 },    { "link", 1.0 },
                                                     { "makeup", 0.0 },      { "mix", 1.0 },     { "ecoMode", 1.0 },
                                                     { "revision", 1.0 },    { "highpass", 0.0 }, { "ms", 0.0 } };
    for (auto& [name, value] : setup)
        parameterNamed(*strip, name)->setValue(nullptr, {}, true, value);
    auto* ratio = parameterNamed(*strip, "ratio");
    const int dy = -(int) std::lround(0.75 / ratio->getStepSize({}, false));
    juce::MemoryBlock state;
    original->getStateInformation(state);

    LiveRig rig;
    ASSERT_TRUE(startWithState(rig, state));
    JackPlayer player(rig.getServerName());
    ASSERT_TRUE(player.isOpen());
    ASSERT_TRUE(player.connectTo(LiveRig::programName()));
    WindowGeometry window;
    ASSERT_TRUE(rig.findWindow(window));
    const int editorWidth = window.width - 8, editorHeight = window.height - 8 - 26;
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
    const auto xml = juce::AudioProcessor::getXmlFromBinary(saved.getData(), (int) saved.getSize());
    ASSERT_NE(xml, nullptr);
    // The session keeps the file of the preset shown, a factory preset, and the next start shows its name.
    const auto* list = xml->getChildByName("presetlistbase");
    ASSERT_NE(list, nullptr);
    const juce::File last(list->getStringAttribute("lastfile"));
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
    const auto againXml = juce::AudioProcessor::getXmlFromBinary(again.getData(), (int) again.getSize());
    ASSERT_NE(againXml, nullptr);
    const auto* againList = againXml->getChildByName("presetlistbase");
    ASSERT_NE(againList, nullptr);
    ASSERT_NE(againList->getFirstChildElement(), nullptr);
    EXPECT_EQ(againList->getFirstChildElement()->getStringAttribute("presetName"), last.getFileNameWithoutExtension());
}
