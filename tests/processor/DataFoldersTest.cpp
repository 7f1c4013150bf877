#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "DataFolders.h"

namespace
{
// Sets an environment variable for one test and puts the old value back.
struct ScopedEnvironment
{
    ScopedEnvironment(const char* nameIn, const juce::String& value) : name(nameIn)
    {
        if (auto* old = std::getenv(name))
            previous = juce::String(old);
        hadPrevious = std::getenv(name) != nullptr;
        setenv(name, value.toRawUTF8(), 1);
    }
    ~ScopedEnvironment()
    {
        if (hadPrevious)
            setenv(name, previous.toRawUTF8(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    juce::String previous;
    bool hadPrevious = false;
};
}

TEST(DataFolders, EnvironmentFolderWinsWhenItExists)
{
    auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zolt", "");
    ASSERT_TRUE(folder.createDirectory());
    {
        ScopedEnvironment env("ZOLT_DATA_DIR", folder.getFullPathName());
        EXPECT_EQ(getCommonDataFolder(), folder);
    }
    folder.deleteRecursively();
}

TEST(DataFolders, MissingEnvironmentFolderFallsBackToTheShippedOnes)
{
    ScopedEnvironment env("ZOLT_DATA_DIR", "/nonexistent/zolt-data");
    auto found = getCommonDataFolder();
    EXPECT_NE(found, juce::File("/nonexistent/zolt-data"));
    EXPECT_EQ(found.getFileName(), "ZOLT");
}

TEST(DataFolders, UserFolderFollowsHome)
{
    auto home = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("home", "");
    ScopedEnvironment env("HOME", home.getFullPathName());
    EXPECT_EQ(getUserDataFolder(), home.getChildFile(".config").getChildFile("ZOLT"));
}
