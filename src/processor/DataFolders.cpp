/*
 * Locates the shipped and the user's data folders and compares paths as text. Both path functions
 * go through one splitting step, so they refuse the same paths. The disk is asked only whether a
 * candidate data folder exists.
 */
#include "DataFolders.h"

juce::File getCommonDataFolder()
{
    juce::Array<juce::File> candidates;
    auto fromEnvironment = juce::SystemStats::getEnvironmentVariable("ZOLT_DATA_DIR", {});
    // An absolute value replaces the working directory here; a relative one is resolved against
    // it.
    if (fromEnvironment.isNotEmpty())
        candidates.add(juce::File::getCurrentWorkingDirectory().getChildFile(fromEnvironment));
    auto exeFolder = juce::File::getSpecialLocation(juce::File::currentExecutableFile).getParentDirectory();
    candidates.add(exeFolder.getChildFile("ZOLT"));
    candidates.add(exeFolder.getParentDirectory().getChildFile("share").getChildFile("ZOLT"));
    candidates.add(juce::File("/opt/ZOLT"));

    for (auto& folder : candidates)
        if (folder.isDirectory())
            return folder;
    return candidates.getLast();
}

juce::File getUserDataFolder()
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory).getChildFile("ZOLT");
}

namespace
{
bool normalisedSteps(const juce::String& path, juce::StringArray& steps)
{
    if (! path.startsWithChar('/'))
        return false;
    steps = juce::StringArray::fromTokens(path, "/", {});
    steps.removeString(".");
    steps.removeEmptyStrings(false);
    return ! steps.contains("..");
}
} // namespace

juce::String normalisedPath(const juce::String& path)
{
    juce::StringArray steps;
    if (! normalisedSteps(path, steps))
        return {};
    return "/" + steps.joinIntoString("/");
}

bool isInsideFolder(const juce::File& file, const juce::File& folder)
{
    juce::StringArray fileSteps, folderSteps;
    // Equal step counts fail too, so a folder does not lie inside itself.
    if (! normalisedSteps(file.getFullPathName(), fileSteps) || ! normalisedSteps(folder.getFullPathName(), folderSteps)
        || fileSteps.size() <= folderSteps.size())
        return false;
    // Whole steps are compared, so /a/bc is not taken to lie below /a/b as a plain prefix test
    // would have it.
    for (int i = 0; i < folderSteps.size(); ++i)
        if (fileSteps[i] != folderSteps[i])
            return false;
    return true;
}
