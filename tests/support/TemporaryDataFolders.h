#pragma once

#include <JuceHeader.h>

#include <cstdlib>

#include "UniqueTemporaryFolder.h"

// Points HOME (so the user's data folder) and ZOLT_DATA_DIR (the shipped data) at fresh folders inside one
// UniqueTemporaryFolder for the life of the object, so that a test never touches the real ~/.config; puts
// everything back afterwards.
class TemporaryDataFolders
{
public:
    TemporaryDataFolders()
    {
        root = juce::File(juce::String(folder.getPath()));
        home = root.getChildFile("home");
        common = root.getChildFile("zolt");
        home.createDirectory();
        common.createDirectory();
        save("HOME", oldHome, hadHome);
        save("ZOLT_DATA_DIR", oldData, hadData);
        save("XDG_CONFIG_HOME", oldConfig, hadConfig);
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
        setenv("ZOLT_DATA_DIR", common.getFullPathName().toRawUTF8(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }

    ~TemporaryDataFolders()
    {
        restore("HOME", oldHome, hadHome);
        restore("ZOLT_DATA_DIR", oldData, hadData);
        restore("XDG_CONFIG_HOME", oldConfig, hadConfig);
    }

    juce::File root, home, common;

private:
    static void save(const char* name, juce::String& value, bool& had)
    {
        const char* old = std::getenv(name);
        had = old != nullptr;
        if (had)
            value = juce::String::fromUTF8(old);
    }
    static void restore(const char* name, const juce::String& value, bool had)
    {
        if (had)
            setenv(name, value.toRawUTF8(), 1);
        else
            unsetenv(name);
    }

    UniqueTemporaryFolder folder { "datafolders" };
    juce::String oldHome, oldData, oldConfig;
    bool hadHome = false, hadData = false, hadConfig = false;
};
