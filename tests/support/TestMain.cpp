#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "UniqueTemporaryFolder.h"

// One JUCE GUI initialiser for the whole run: the test thread is the message thread.
// The run gets a HOME of its own, so that no test reads the user's saved default state or settings, or
// writes into them; tests that need particular folders set their own on top of it.
// Nor does it see a display unless it asks for one of its own (TestDisplay): without DISPLAY, JUCE would
// connect to ":0", which may be the private server of another test process running at the same time, and
// die with it. A name without a display number opens nothing; a number that no server takes would still send
// Xlib on to a TCP port of this machine.
int main(int argc, char** argv)
{
    setenv("DISPLAY", "none", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const UniqueTemporaryFolder home("home");
    setenv("HOME", home.getPath().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // JUCE asks gsettings for the desktop theme; it may outlive the 200 ms JUCE waits and then write its cache into
    // a home folder that is already gone. In memory it writes nothing and answers the defaults on every machine.
    setenv("GSETTINGS_BACKEND", "memory", 1);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }
    return result;
}
