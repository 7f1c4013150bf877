#pragma once

#include <gtest/gtest.h>

#include <string>

// A display of the test process's own, for tests that need the desktop (windows and their peers, focus,
// snapshots of desktop windows). CTest runs test processes side by side, and windows on a shared display
// would steal each other's focus, so every such process starts its own Xvfb; it is stopped when the process
// ends (and ends by itself should the process die).
//
//     HALVORK_SUITE_NEEDS_DISPLAY(Something);
//
//     TEST(Something, OnTheDesktop)
//     {
//         ASSERT_TRUE(TestDisplay::require());
//         ...
//     }
//
// JUCE connects to the display named by DISPLAY once, on first use, and keeps that connection for the whole
// process; and nearly anything reaches the desktop (showing a child component does). So the display must be
// there before the first component of the process: the macro, at file scope, marks the suite, and a run that
// includes any test of a marked suite starts the display before its first test, whatever runs first. The
// call in the test reports why there is no display. X errors are ignored from then on, as the program itself
// does, instead of ending the process.
class TestDisplay
{
public:
    // Starts the server on the first call and points DISPLAY at it; later calls answer the same result.
    // Fails, with the reason, when Xvfb is not installed or does not start, or when the desktop had been
    // reached before the first call.
    static ::testing::AssertionResult require();

    // ":N" once require() has succeeded, empty before.
    static std::string name();

    // Marks the suite as needing the display; use it through HALVORK_SUITE_NEEDS_DISPLAY.
    static bool registerSuite(const char* suiteName);
};

#define HALVORK_SUITE_NEEDS_DISPLAY(Suite) \
    [[maybe_unused]] static const bool halvorkSuiteNeedsDisplay_##Suite = TestDisplay::registerSuite(#Suite)
