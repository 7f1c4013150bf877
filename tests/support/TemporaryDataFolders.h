#pragma once

#include <JuceHeader.h>

#include <cstdlib>

// Points HOME (so the user's data folder) and ZOLT_DATA_DIR (the shipped data) at fresh temporary folders for
// the life of the object, so that a test never touches the real ~/.config; puts everything back afterwards.
class TemporaryDataFolders
{
public:
    TemporaryDataFolders()
    {
        auto base = juce::SystemStats::getEnvironmentVariable("HALVORK_TEST_TMP", {});
        auto parent = base.isNotEmpty() ? juce::File(base) : juce::File::getSpecialLocation(juce::File::tempDirectory);
        // A random name: test processes run side by side in the same parent folder.
        root = parent.getChildFile("datafolders-" + juce::Uuid().toString());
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
        root.deleteRecursively();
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

    juce::String oldHome, oldData, oldConfig;
    bool hadHome = false, hadData = false, hadConfig = false;
};
