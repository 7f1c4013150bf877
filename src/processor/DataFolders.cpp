#include "DataFolders.h"

juce::File getCommonDataFolder()
{
    juce::Array<juce::File> candidates;
    auto fromEnvironment = juce::SystemStats::getEnvironmentVariable("ZOLT_DATA_DIR", {});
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
