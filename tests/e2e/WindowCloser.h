#pragma once

#include <string>
#include <vector>

// Asks the top-level window with the given title to close, the way a window manager does when the user clicks
// its close button (a WM_DELETE_WINDOW client message). Answers whether such a window was found.
bool requestWindowClose(const std::string& display, const std::string& title);

// Whether a top-level window with the given title exists on the display.
bool windowExists(const std::string& display, const std::string& title);

// The top-level window with the given title: its X id and its bounds on the screen (outer edge, the title bar
// that JUCE draws itself included).
struct WindowGeometry
{
    unsigned long id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool shown = false; // mapped: the program made it visible, at the size of its content
};
bool findWindowGeometry(const std::string& display, const std::string& title, WindowGeometry& geometry);

// The top-level windows on the display other than the one with the given title that show (menus, dialogs).
std::vector<WindowGeometry> otherShownWindows(const std::string& display, const std::string& title);
