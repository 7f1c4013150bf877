/*
 * Gives the test process one X server, started at most once and shared by its tests. Suites are
 * registered during static initialisation; when the test program starts, a listener looks for a
 * registered suite that will run and calls require. The outcome is kept in a single state object,
 * from which later calls to require and name answer.
 */
#include "TestDisplay.h"

#include <JuceHeader.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "UniqueTemporaryFolder.h"
#include "XvfbServer.h"

namespace
{
// Lives until the process ends, after JUCE has shut down and closed its own connection.
struct DisplayState
{
    XvfbServer server;
    std::optional<UniqueTemporaryFolder> logFolder;
    std::string failure;
    bool tried = false;

    ~DisplayState()
    {
        // The server is stopped before the log folder goes; after a failure the folder is kept so
        // that its log can be read.
        server.stop();
        if (logFolder && ! failure.empty())
            logFolder->keep();
    }
};

DisplayState& state()
{
    static DisplayState s;
    return s;
}

std::set<std::string>& suitesNeedingDisplay()
{
    // Built on first use, because registerSuite runs during the static initialisation of other
    // source files, whose order is not fixed.
    static std::set<std::string> suites;
    return suites;
}

// Starts the display at the start of a run that includes a test of a marked suite.
struct StartDisplayFirst : ::testing::EmptyTestEventListener
{
    void OnTestProgramStart(const ::testing::UnitTest& unitTest) override
    {
        for (int i = 0; i < unitTest.total_test_suite_count(); ++i)
        {
            const auto* suite = unitTest.GetTestSuite(i);
            // A suite left out by the test filter does not start a server.
            if (suite->should_run() && suitesNeedingDisplay().count(suite->name()) > 0)
            {
                TestDisplay::require();
                return;
            }
        }
    }
};
}

::testing::AssertionResult TestDisplay::require()
{
    auto& s = state();
    if (! s.tried)
    {
        // Set before the attempt, so a failed start is remembered and not repeated.
        s.tried = true;
        s.logFolder.emplace("xvfb");
        std::string error;
        if (! s.server.start(s.logFolder->getPath() + "/xvfb.log", error))
            s.failure = error;
        else
        {
            // DISPLAY must be set before the Desktop call below, which may be what makes JUCE
            // connect.
            setenv("DISPLAY", s.server.getDisplay().c_str(), 1);
            XvfbServer::ignoreErrorsInThisProcess();
            if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
                s.failure = "the desktop was reached before TestDisplay::require(), without a display: call it first";
        }
    }
    if (s.failure.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no test display: " << s.failure;
}

std::string TestDisplay::name()
{
    return state().failure.empty() ? state().server.getDisplay() : std::string();
}

bool TestDisplay::registerSuite(const char* suiteName)
{
    // The set is empty just for the first suite, so one listener serves them all; googletest takes
    // ownership of it.
    if (suitesNeedingDisplay().empty())
        ::testing::UnitTest::GetInstance()->listeners().Append(new StartDisplayFirst());
    suitesNeedingDisplay().insert(suiteName);
    return true;
}
