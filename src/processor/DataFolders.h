#pragma once

#include <JuceHeader.h>

// The shipped, read-only data: the first folder that exists of $ZOLT_DATA_DIR, <executable's folder>/ZOLT
// (where the build copies it), <executable's folder>/../share/ZOLT (installed) and /opt/ZOLT. When none
// exists the last is returned, so lookups below it simply find nothing.
juce::File getCommonDataFolder();

// The user's own data, the only folder the program ever writes: <user application data>/ZOLT, which is
// ~/.config/ZOLT on Linux.
juce::File getUserDataFolder();

// Whether the file lies below the folder, decided on the two absolute paths as text with empty and "."
// steps dropped: no walk up the folders, and never for a path with a ".." step.
bool isInsideFolder(const juce::File& file, const juce::File& folder);

// The absolute path with empty and "." steps dropped; empty for a relative path or one with a ".." step.
juce::String normalisedPath(const juce::String& path);
