#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "LiveRig.h"
#include "LiveTone.h"
#include "support/SpawnedProcess.h"

namespace
{
std::string repeated(const std::string& s, int times)
{
    std::string out;
    out.reserve(s.size() * (size_t) times);
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A damaged copy of the shared help file: the shipped entries and then the damage.
struct Damage
{
    const char* name;
    std::function<std::string()> append;
    // Whether to hover over the toolbar's about button, whose help the damage makes huge.
    bool hover;
};

const Damage damages[] = {
    { "options nested 100,000 deep (100 KB)", [] { return "#Deep/deep/" + repeated("[", 100000) + "\n"; }, false },
    { "150,000 headers (1.2 MB)",
      [] {
          std::string out;
          for (int i = 0; i < 150000; ++i)
              out += "#h" + std::to_string(i) + "\n";
          return out;
      },
      false },
    { "a 20,000-character title referenced 1,000 times (31 KB)",
      [] {
          return "#LongTitle/" + repeated("x", 20000) + "\n#AboutButton/about\nsee " + repeated("#LongTitle ", 1000)
                 + "\n";
      },
      true },
};
} // namespace

// The real program started on shipped data whose shared help file was damaged: it comes up with its window and
// keeps answering. Over the damaged about button the help bar shows its (cut) text, again and again as the
// mouse goes between it and the undo button, and the window still closes as a user closes it.
TEST(LiveDamagedHelp, TheProgramStartsAndAnswersOnEachDamagedHelpFile)
{
    LiveRig rig;
    std::string error;
    ASSERT_TRUE(rig.startServers(error)) << error;
    std::string shipped;
    const Damage* damage = nullptr;
    rig.beforeStart = [&] {
        const auto helpFile = rig.getDataFolder() + "/help.txt";
        if (shipped.empty())
            shipped = readFile(helpFile);
        std::ofstream out(helpFile, std::ios::binary | std::ios::trunc);
        out << shipped << "\n" << damage->append();
    };

    for (const auto& each : damages)
    {
        damage = &each;
        SCOPED_TRACE(damage->name);
        ASSERT_TRUE(rig.startProgram(error)) << error;
        ASSERT_NE(shipped.find("#AboutButton/"), std::string::npos);
        EXPECT_TRUE(rig.isProgramRunning());
        EXPECT_TRUE(rig.windowShown());
        rig.saveWindowShot(std::string("damaged-help-") + std::to_string(damage - damages));

        if (damage->hover)
        {
            int width = 0, height = 0;
            ASSERT_TRUE(rig.editorSize(width, height));
            const livetone::ToolbarCells cells(width);
            int knobX = 0, knobY = 0;
            ASSERT_TRUE(livetone::knobCentre("ratio", width, height, knobX, knobY));
            // The middle of the help bar at the editor's foot: the knob's help row, or the button's text.
            const auto helpBar = [&] { return rig.pixels(width / 4, height - 14, width / 2, 8); };
            const std::pair<int, int> places[] = { { knobX, knobY }, { cells.about, cells.y } };
            for (int pass = 0; pass < 4; ++pass)
                for (const auto& [x, y] : places)
                {
                    const auto before = helpBar();
                    ASSERT_TRUE(rig.moveMouse(x, y));
                    EXPECT_TRUE(SpawnedProcess::waitFor(20.0, [&] { return helpBar() != before; }))
                        << "the help bar did not change over (" << x << ", " << y << ")";
                }
            rig.saveWindowShot("damaged-help-hovered");
            EXPECT_TRUE(rig.isProgramRunning());
        }
        EXPECT_EQ(rig.closeProgram(30.0), 0) << "the program did not close as a user closes it";
    }
}
