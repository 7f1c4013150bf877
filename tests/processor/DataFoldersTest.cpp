/*
 * Checks where the shared and the user data folders are looked for, with the environment pointed
 * at temporary folders for the length of each test.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DataFolders.h"
#include "support/TemporaryDataFolders.h"

TEST(DataFolders, EnvironmentFolderWinsWhenItExists)
{
    TemporaryDataFolders folders;
    EXPECT_EQ(getCommonDataFolder(), folders.common);
}

TEST(DataFolders, MissingEnvironmentFolderFallsBackToTheShippedOnes)
{
    TemporaryDataFolders folders;
    // The variable still names the folder, which is now gone, so the lookup has to go on past it.
    ASSERT_TRUE(folders.common.deleteRecursively());
    auto found = getCommonDataFolder();
    EXPECT_NE(found, folders.common);
    EXPECT_EQ(found.getFileName(), "ZOLT");
}

TEST(DataFolders, UserFolderFollowsHome)
{
    TemporaryDataFolders folders;
    EXPECT_EQ(getUserDataFolder(), folders.home.getChildFile(".config").getChildFile("ZOLT"));
}
