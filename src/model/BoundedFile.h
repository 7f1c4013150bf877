#pragma once

#include <JuceHeader.h>

// Files that come from outside the program are read only when they are plain files of bounded size: a device,
// pipe or socket could block the reader or never end.
class BoundedFile
{
public:
    static bool isRegularFileWithin(const juce::File& file, juce::int64 maximumSize);
};
