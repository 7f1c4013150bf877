#pragma once

#include <JuceHeader.h>

// The shipped, read-only data: the first folder that exists of $ZOLT_DATA_DIR, <executable's folder>/ZOLT
// (where the build copies it), <executable's folder>/../share/ZOLT (installed) and /opt/ZOLT. When none
// exists the last is returned, so lookups below it simply find nothing.
juce::File getCommonDataFolder();

// The user's own data, the only folder the program ever writes: <user application data>/ZOLT, which is
// ~/.config/ZOLT on Linux.
juce::File getUserDataFolder();
