#pragma once

#include <JuceHeader.h>

// The standalone shell's own settings file (~/.config/Halvork.settings), which JUCE's PropertiesFile reads at
// start, before any reader of the program's runs, with a parser that loops for ever or overflows its stack on
// some damaged files. It is checked first, as the program's own stored XML is.
class ShellSettings
{
public:
    // What a refused settings file is renamed to: its name with this suffix (and "-2", "-3", ... after it
    // when that name is taken).
    static constexpr const char* setAsideSuffix = ".unreadable";

    struct Check
    {
        // The file was there and JUCE must not read it.
        bool refused = false;
        // Where it was set aside; none when it could not be moved.
        juce::File keptAs;
    };

    // Whether JUCE may read the file: a plain file of bounded size whose text passes the stored-XML guard and
    // whose root is the "PROPERTIES" element that JUCE writes.
    static bool isReadable(const juce::File& settingsFile);
    // A missing or readable file is left alone. Another is renamed beside itself, so that nothing is lost and
    // JUCE starts with default settings.
    static Check setAsideIfUnreadable(const juce::File& settingsFile);
    // The one message that tells the user, for a refused file.
    static juce::String describe(const Check& check);

    // JUCE writes the settings through a temporary file beside them ("<name>_temp<hex>.<extension>"), which a
    // kill during the save leaves behind. Removes those last written before `olderThan`; answers how many.
    static int removeStaleTemporaryFiles(const juce::File& settingsFile, juce::Time olderThan);
};
