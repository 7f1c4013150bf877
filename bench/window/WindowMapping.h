#pragma once

#include <string>

// Maps or unmaps a top-level window from outside the program, as a window manager does when it shows or
// minimises it.
bool setWindowMapped(const std::string& display, unsigned long window, bool mapped);
