#pragma once

#include <string>

// Asks the top-level window with the given title to close, the way a window manager does when the user clicks
// its close button (a WM_DELETE_WINDOW client message). Answers whether such a window was found.
bool requestWindowClose(const std::string& display, const std::string& title);

// Whether a top-level window with the given title exists on the display.
bool windowExists(const std::string& display, const std::string& title);

// Creates the window-manager atoms that a desktop's window manager would have created. Programs look them up
// with only-if-exists at start-up, so on a bare X server they would otherwise not take part in the close protocol.
// The server must run with -noreset, or it forgets the atoms when this call's connection closes.
bool prepareDisplay(const std::string& display);
