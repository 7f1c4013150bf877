#pragma once

#include <JuceHeader.h>

// The one way the program saves a file. The whole content goes to a new temporary file beside the target
// through a stream whose every write and final flush are checked, is read back and compared, and only then
// replaces the target in one step. Any failure (a full disk, a file-size limit, a folder in the way) answers
// false and leaves the target as it was. JUCE 7's XmlElement::writeTo and File::replaceWithText report
// success after a short write.
//
// The target's folder must exist; a target that is a folder is refused.
class CheckedFileWriter
{
public:
    static bool writeData(const juce::File& target, const void* data, size_t size);
    static bool writeData(const juce::File& target, const juce::MemoryBlock& data);
    // The text as UTF-8, as it is.
    static bool writeText(const juce::File& target, const juce::String& text);
    // The element as the program's XML files are written: a UTF-8 header and lines wrapped at 60 characters,
    // formatted as XmlElement::writeTo formats them.
    static bool writeXml(const juce::File& target, const juce::XmlElement& xml);

    static constexpr int xmlLineWrapLength = 60;

    // A save killed half way leaves its temporary file behind (the target is untouched). Removes the writer's
    // own temporary files that were last written before `olderThan` from the folder and the folders below it
    // (links not followed); answers how many went. Those of a save still running in another instance are
    // newer than this process and stay.
    static int removeStaleTemporaryFiles(const juce::File& folder, juce::Time olderThan = processStartTime());
    // Whether the name is one that a temporary file of the writer's has.
    static bool isTemporaryFileName(const juce::String& name);
    // When this process began (near enough: when the program's library was loaded).
    static juce::Time processStartTime();
};
