#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LiveRig.h"
#include "support/SpawnedProcess.h"

namespace fs = std::filesystem;

// The real standalone started on damaged copies of the files it reads at every start: its data folder's
// config.xml and the user's default.xml hold markup that JUCE's parser loops on for ever, and the shell's own
// settings file nests 30,000 elements (JUCE's parser overflows its stack on it). The program comes up with its
// window all the same, sets the settings file aside with its content, says so, and removes the temporary
// files that saves killed half way left behind.
namespace
{
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}
} // namespace

TEST(LiveDamagedXml, TheProgramStartsOnDamagedDefaultConfigAndSettingsFilesWithItsWindow)
{
    const std::string hang = "<r><a \"<?x?>t\"/></r>";
    std::string nested = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"audioSetup\">";
    for (int i = 0; i < 30000; ++i)
        nested += "<a>";
    for (int i = 0; i < 30000; ++i)
        nested += "</a>";
    nested += "</VALUE>\n</PROPERTIES>\n";

    LiveRig rig;
    std::string error;
    ASSERT_TRUE(rig.startServers(error)) << error;
    // Without the rig's settings the program chooses its audio device itself.
    rig.waitForAudio = false;
    const auto config = rig.getHome() + "/.config";
    const std::string stale[] = {
        config + "/ZOLT/Halvork/.0123456789abcdef0123456789abcdef.tmp",
        config + "/ZOLT/Halvork/presets/.fedcba9876543210fedcba9876543210.tmp",
        config + "/Halvork_temp5eed1e55.settings",
    };
    rig.beforeStart = [&] {
        writeAll(rig.getDataFolder() + "/config.xml", hang);
        writeAll(config + "/ZOLT/Halvork/default.xml", hang);
        writeAll(rig.settingsFile(), nested);
        for (const auto& path : stale)
        {
            writeAll(path, "<preset");
            fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
    };
    ASSERT_TRUE(rig.startProgram(error)) << error;
    EXPECT_TRUE(rig.isProgramRunning());
    EXPECT_TRUE(rig.windowShown());

    // The user is told once, on screen and in the program's output.
    WindowGeometry notice;
    EXPECT_TRUE(SpawnedProcess::waitFor(30.0, [&] { return rig.findDialog("Halvork settings", notice); }))
        << "no notice about the settings file";
    rig.saveScreenShot("damaged-xml-notice");
    const auto aside = rig.settingsFile() + ".unreadable";
    EXPECT_EQ(readAll(aside), nested) << "the settings file was not kept aside as it was";
    EXPECT_EQ(count(readAll(std::string(HALVORK_E2E_OUTPUT_DIR) + "/standalone.log"),
                    "could not read its settings file and starts with default settings. The file was kept as " + aside),
              1u);
    for (const auto& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    // The damaged files of the program's own are left as they are: only the shell's settings are its to move.
    EXPECT_EQ(readAll(config + "/ZOLT/Halvork/default.xml"), hang);
    EXPECT_EQ(readAll(rig.getDataFolder() + "/config.xml"), hang);

    EXPECT_TRUE(rig.isProgramRunning());
    rig.saveWindowShot("damaged-xml-started");
    // It ends as a user ends it, and then holds settings of its own, which the next start takes as they are.
    ASSERT_EQ(rig.closeProgram(30.0), 0);
    const auto written = readAll(rig.settingsFile());
    EXPECT_NE(written.find("<PROPERTIES>"), std::string::npos) << written.substr(0, 200);
    rig.beforeStart = [&] { writeAll(rig.settingsFile(), written); };
    ASSERT_TRUE(rig.startProgram(error)) << error;
    EXPECT_TRUE(fs::exists(rig.settingsFile()));
    EXPECT_FALSE(fs::exists(aside + "-2"));
    EXPECT_EQ(readAll(aside), nested);
    EXPECT_EQ(rig.closeProgram(30.0), 0);
}
