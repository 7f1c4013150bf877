#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "DefaultState.h"
#include "LiveRig.h"
#include "support/SpawnedProcess.h"

namespace fs = std::filesystem;

namespace
{
bool screenSize(const std::string& display, int& width, int& height)
{
    auto* x = XOpenDisplay(display.c_str());
    if (x == nullptr)
        return false;
    width = DisplayWidth(x, DefaultScreen(x));
    height = DisplayHeight(x, DefaultScreen(x));
    XCloseDisplay(x);
    return true;
}

bool replaceDefaultSkin(const std::string& dataFolder, const std::string& xml, std::string& error)
{
    const auto file = fs::path(dataFolder) / "Halvork" / "skins" / "default" / "skin.zoltskin";
    std::ofstream out(file, std::ios::trunc);
    out << xml;
    out.close();
    if (! out)
        error = "cannot write " + file.string();
    return bool(out);
}

// The user's default state (applied at every start) with its stored scale replaced.
bool storeScale(const std::string& home, const std::string& scale, std::string& error)
{
    if (! writeDefaultState(home, {}, error))
        return false;
    const auto file = fs::path(home) / ".config" / "ZOLT" / "Halvork" / "default.xml";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const std::regex stored("uiscale=\"[^\"]*\"");
    if (! std::regex_search(text.str(), stored))
    {
        error = "the default state stores no scale";
        return false;
    }
    std::ofstream out(file, std::ios::trunc);
    out << std::regex_replace(text.str(), stored, "uiscale=\"" + scale + "\"");
    return bool(out);
}

struct DamagedData
{
    const char* name;
    std::string skin; // the default skin's file, empty for the shipped one
    std::string storedScale; // empty for none
};
} // namespace

// The real program started on damaged copies of its data: a skin whose one elliptical knob is 16384 pixels a
// side on a small base, a skin of 16384 a side that asks for a billion times the screen, a stored scale of a
// billion. It comes up, draws, keeps running, and its window lies inside the screen.
TEST(LiveDamagedSkin, TheProgramStartsOnDamagedSkinsWithItsWindowInsideTheScreen)
{
    std::string hugeKnob = "<skin name=\"damaged\" bounds=\"0 0 100 62\"><comps><comp id=\"ratio\" type=\"1\" clip=\"1\" "
                           "graphicarea=\"0 0 16384 16384\"/></comps></skin>";
    hugeKnob += std::string(300 - hugeKnob.size() - 1, ' ') + "\n";
    const DamagedData rows[] = {
        { "an elliptical knob of 16384 a side (300 bytes)", hugeKnob, {} },
        { "a skin of 16384 a side (116 bytes)",
          "<skin screenRatio=\"1e9\" bounds=\"0 0 16384 16384\"><comps><c type=\"1\" graphicarea=\"0 0 16384 16384\"/></comps></skin>\n",
          {} },
        { "a stored scale of 1e9", {}, "1e9" },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        LiveRig rig;
        std::string error;
        ASSERT_TRUE(rig.startServers(error)) << error;
        if (! row.storedScale.empty())
            ASSERT_TRUE(storeScale(rig.getHome(), row.storedScale, error)) << error;
        std::string damageError;
        if (! row.skin.empty())
            rig.beforeStart = [&] { replaceDefaultSkin(rig.getDataFolder(), row.skin, damageError); };
        ASSERT_TRUE(rig.startProgram(error)) << error;
        ASSERT_TRUE(damageError.empty()) << damageError;

        // The skin's pictures load and the window draws them; a crash would come within this.
        WindowGeometry window;
        SpawnedProcess::waitFor(5.0, [&] { return ! rig.isProgramRunning(); });
        EXPECT_TRUE(rig.saveWindowShot(std::string("damaged-skin-") + std::to_string(&row - rows)));
        ASSERT_TRUE(rig.isProgramRunning());
        ASSERT_TRUE(rig.findWindow(window));

        int editorWidth = 0, editorHeight = 0;
        rig.editorSize(editorWidth, editorHeight);
        SCOPED_TRACE("window " + std::to_string(window.width) + " x " + std::to_string(window.height) + " at "
                     + std::to_string(window.x) + ", " + std::to_string(window.y) + ", editor "
                     + std::to_string(editorWidth) + " x " + std::to_string(editorHeight));
        int screenWidth = 0, screenHeight = 0;
        ASSERT_TRUE(screenSize(rig.getDisplay(), screenWidth, screenHeight));
        EXPECT_GE(window.x, 0);
        EXPECT_GE(window.y, 0);
        EXPECT_LE(window.x + window.width, screenWidth);
        EXPECT_LE(window.y + window.height, screenHeight);
        EXPECT_TRUE(rig.isProgramRunning());
        EXPECT_EQ(rig.closeProgram(30.0), 0);
    }
}
