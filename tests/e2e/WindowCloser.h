#pragma once

#include <string>

// Asks the top-level window with the given title to close, the way a window manager does when the user clicks
// its close button (a WM_DELETE_WINDOW client message). Answers whether such a window was found.
bool requestWindowClose(const std::string& display, const std::string& title);

// Whether a top-level window with the given title exists on the display.
bool windowExists(const std::string& display, const std::string& title);
