/*
 * Checks which file names a preset list takes, both when it saves and when it reads back a stored
 * last file. The list tests create temporary data folders first and a product rig second, so the
 * rig is also destroyed before its folders, and then drive the rig's preset list directly. The
 * path rules behind these decisions, isInsideFolder() and normalisedPath(), are tested on plain
 * strings without touching the disk.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DataFolders.h"
#include "PresetListBase.h"
#include "processor/ProductTestTools.h"
#include "support/TemporaryDataFolders.h"

using namespace producttest;

namespace
{
juce::Array<juce::File> xmlFilesBelow(const juce::File& folder)
{
    // Counts files only, so the folder that a test names taken.xml does not appear in the result.
    return folder.findChildFiles(juce::File::findFiles, true, "*.xml");
}

// Feeds the list an element with a type and a last file but no child preset, so there is no state
// to apply. The type has to be the list's own, because an element of another type is read as a
// preset.
void readLastFile(PresetListBase& list, const juce::String& stored)
{
    juce::XmlElement e("presetlistbase");
    e.setAttribute("type", list.getType());
    e.setAttribute("lastfile", stored);
    list.readFromXml(e, XmlAble::wholeState, nullptr);
}
} // namespace

TEST(PresetFileNames, NamesThatNameNoFileAreRefused)
{
    for (const bool folderExists : { false, true })
    {
        SCOPED_TRACE(folderExists ? "user folder exists" : "no user folder yet");
        // Declared inside the loop, so the second round starts from fresh folders and a fresh
        // list.
        TemporaryDataFolders folders;
        ProductRig rig;
        auto* list = rig.product->getPresetList();
        const auto user = list->getUserFolder();
        if (folderExists)
        {
            ASSERT_TRUE(user.getChildFile("sub").createDirectory());
            ASSERT_TRUE(user.getChildFile("taken.xml").createDirectory());
        }

        juce::Array<juce::File> chosen { user.getChildFile(""),
                                         user.getChildFile("."),
                                         user.getChildFile(".."),
                                         juce::File(user.getFullPathName() + "/."),
                                         juce::File(user.getFullPathName() + "/.."),
                                         user.getParentDirectory().getParentDirectory() };
        // Existing folders, and a name that the extension turns into one.
        if (folderExists)
            chosen.addArray({ user.getChildFile("sub"), user.getChildFile("taken") });
        for (const auto& file : chosen)
        {
            EXPECT_EQ(list->saveToFile(file), nullptr) << file.getFullPathName();
            EXPECT_EQ(list->getCurrentPreset(), nullptr);
            EXPECT_EQ(list->getLastFile(), juce::File());
        }
        // Searches from the temporary root, so a file written beside or above the user folder is
        // found too. The streamed text is evaluated only on failure, when there is a first file to
        // name.
        EXPECT_TRUE(xmlFilesBelow(folders.root).isEmpty()) << xmlFilesBelow(folders.root)[0].getFullPathName();
        if (folderExists)
            EXPECT_TRUE(user.getChildFile("taken.xml").isDirectory());

        // An ordinary name beside them is saved.
        ASSERT_NE(list->saveToFile(user.getChildFile("fine")), nullptr);
        EXPECT_EQ(xmlFilesBelow(folders.root), juce::Array<juce::File>({ user.getChildFile("fine.xml") }));
    }
}

TEST(PresetFileNames, InsideAFolderIsDecidedOnNormalisedPaths)
{
    // Inside means strictly below: the folder itself is not inside, and "/u/presetsX" shares the
    // first letters but not the folder "/u/presets".
    struct Case { const char* file; const char* folder; bool inside; };
    const Case cases[] = {
        { "/u/presets/p.xml", "/u/presets", true },
        { "/u/presets/sub/p.xml", "/u/presets", true },
        { "/u/presets/./sub//p.xml", "/u/presets", true },
        { "/u//presets/p.xml", "/u/./presets", true },
        { "/u/presets", "/u/presets", false },
        { "/u/presetsX/p.xml", "/u/presets", false },
        { "/u/p.xml", "/u/presets", false },
        { "/u/presets/../p.xml", "/u/presets", false },
        { "/u", "/u/presets", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInsideFolder(juce::File(c.file), juce::File(c.folder)), c.inside) << c.file << " in " << c.folder;
    EXPECT_EQ(normalisedPath("/a/./b//c/"), "/a/b/c");
    // An empty string means that the path has no normal form. A relative path has none, and
    // neither has one with "..", which is not resolved to "/b".
    EXPECT_EQ(normalisedPath("a/b"), "");
    EXPECT_EQ(normalisedPath("/a/../b"), "");
}

TEST(PresetFileNames, AStoredLastFileLongerThanAnyPathIsNone)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto* list = rig.product->getPresetList();
    const auto file = list->getUserFolder().getChildFile("p.xml");
    ASSERT_TRUE(file.getParentDirectory().createDirectory());
    ASSERT_TRUE(file.replaceWithText("<preset type=\"Testvork\"/>"));

    // Inside the folder by its normalised path, and found there.
    readLastFile(*list, list->getUserFolder().getFullPathName() + "/./p.xml");
    EXPECT_EQ(list->getLastFile(), file);

    // The same file by a path longer than 4096 bytes, and 30,000 folders deep: no last file, at once.
    readLastFile(*list, list->getUserFolder().getFullPathName() + juce::String::repeatedString("/.", 2100) + "/p.xml");
    // "/." 2100 times is 4200 characters by itself, past the 4096, although these steps lead
    // nowhere and the file exists.
    EXPECT_EQ(list->getLastFile(), juce::File());
    // Sets a last file again, so that the empty result below shows a reset and not a leftover.
    readLastFile(*list, file.getFullPathName());
    ASSERT_EQ(list->getLastFile(), file);
    readLastFile(*list, list->getUserFolder().getFullPathName() + juce::String::repeatedString("/a", 30000) + "/p.xml");
    EXPECT_EQ(list->getLastFile(), juce::File());
}
