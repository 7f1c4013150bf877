#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/UniqueTemporaryFolder.h"

namespace
{
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A display number that no X server on this machine holds.
std::string unusedDisplay()
{
    for (int n = 4000; n < 5000; ++n)
        if (! std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))
            && ! std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
    return "none";
}
} // namespace

// Started where no X display can be reached, the program says so on stderr and ends with status 1 instead of
// crashing in the window code. (An empty or missing DISPLAY is not a case here: JUCE then tries ":0", which a
// desktop or another test's Xvfb may hold.)
TEST(NoDisplay, SaysSoOnStderrAndEndsWithStatusOne)
{
    for (const std::string display : { unusedDisplay(), std::string("none") })
    {
        SCOPED_TRACE("DISPLAY=" + display);
        const UniqueTemporaryFolder folder("nodisplay");
        const std::string home = folder.getPath() + "/home", err = folder.getPath() + "/stderr.txt";
        std::filesystem::create_directories(home);
        const std::string command = "HOME='" + home + "' DISPLAY='" + display
                                    + "' JACK_DEFAULT_SERVER=halvork_none timeout 60 '" HALVORK_STANDALONE_PATH
                                      "' > /dev/null 2> '" + err + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(readFile(err).find("no X display"), std::string::npos) << readFile(err);
    }
}
