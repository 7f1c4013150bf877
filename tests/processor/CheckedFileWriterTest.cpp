/*
 * Checks that a save either replaces its target whole or fails and leaves the folder as it was.
 * Failures are forced with a file size limit that lives for one block, and then the target's
 * content and the folder's listing are compared with what they were before. The same check runs on
 * the writer itself, on a product's default state and on preset files. The last test covers the
 * removal of temporary files that killed saves left behind.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "CheckedFileWriter.h"
#include "PresetListBase.h"
#include "processor/ProductTestTools.h"
#include "support/FileSizeLimit.h"
#include "support/TemporaryDataFolders.h"

using namespace producttest;

namespace
{
// In bytes. It lies between the four bytes of "fits", which must go through, and the 1000 of
// longText(), which must not.
constexpr rlim_t smallLimit = 100;

juce::String longText()
{
    return juce::String::repeatedString("0123456789", 100);
}

// Every file in the folder, hidden ones too: a failed save leaves no temporary file behind.
juce::StringArray namesIn(const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFilesAndDirectories))
        names.add(entry.getFile().getFileName());
    // A folder is listed in no fixed order, so the names are sorted to make two listings
    // comparable.
    names.sort(false);
    return names;
}
} // namespace

TEST(CheckedFileWriter, WritesTextDataAndXmlWholeAndReplacesTheTarget)
{
    TemporaryDataFolders folders;
    const auto target = folders.root.getChildFile("target.xml");
    ASSERT_TRUE(target.replaceWithText("old"));

    EXPECT_TRUE(CheckedFileWriter::writeText(target, longText()));
    EXPECT_EQ(target.loadFileAsString(), longText());

    juce::XmlElement xml("preset");
    xml.setAttribute("type", "Halvork");
    xml.createNewChildElement("uistate")->setAttribute("view", "x");
    juce::XmlElement::TextFormat format;
    // The expected text has to wrap at the writer's own line length, or the comparison would fail
    // on line breaks alone.
    format.lineWrapLength = CheckedFileWriter::xmlLineWrapLength;
    EXPECT_TRUE(CheckedFileWriter::writeXml(target, xml));
    EXPECT_EQ(target.loadFileAsString(), xml.toString(format));

    // The zero in the middle shows that the data is written by its size and not as text that ends
    // at a zero.
    const char bytes[] = { 1, 0, 2 };
    EXPECT_TRUE(CheckedFileWriter::writeData(target, bytes, sizeof(bytes)));
    juce::MemoryBlock back;
    ASSERT_TRUE(target.loadFileAsData(back));
    EXPECT_EQ(back, juce::MemoryBlock(bytes, sizeof(bytes)));
    // An empty block is a valid save that leaves an existing file of size 0, not a failure.
    EXPECT_TRUE(CheckedFileWriter::writeData(target, juce::MemoryBlock()));
    EXPECT_EQ(target.getSize(), 0);

    // "home" and "zolt" belong to the temporary folders; besides them only the target may remain
    // after four writes.
    EXPECT_EQ(namesIn(folders.root), juce::StringArray({ "home", "target.xml", "zolt" }));
}

TEST(CheckedFileWriter, AFailedWriteLeavesTheTargetAsItWas)
{
    TemporaryDataFolders folders;
    const auto target = folders.root.getChildFile("target.xml");
    ASSERT_TRUE(target.replaceWithText("old"));
    const auto folder = folders.root.getChildFile("folder");
    ASSERT_TRUE(folder.createDirectory());
    // Taken after the target and the folder exist, so that the last line can demand exactly this
    // listing again.
    const auto before = namesIn(folders.root);

    {
        FileSizeLimit limit(smallLimit);
        EXPECT_FALSE(CheckedFileWriter::writeText(target, longText()));
        EXPECT_FALSE(CheckedFileWriter::writeText(folders.root.getChildFile("new.xml"), longText()));
        // Under the limit the write still goes through.
        EXPECT_TRUE(CheckedFileWriter::writeText(folders.root.getChildFile("small.txt"), "fits"));
    }
    EXPECT_EQ(target.loadFileAsString(), "old");
    EXPECT_FALSE(folders.root.getChildFile("new.xml").exists());
    // The one save that went through has to go, or the listing would differ from the one taken
    // before.
    ASSERT_TRUE(folders.root.getChildFile("small.txt").deleteFile());

    // A folder in the target's place (even an empty one) and a missing folder are failed saves.
    EXPECT_FALSE(CheckedFileWriter::writeText(folder, "text"));
    EXPECT_TRUE(folder.isDirectory());
    EXPECT_FALSE(CheckedFileWriter::writeText(folders.root.getChildFile("missing/file.xml"), "text"));
    EXPECT_FALSE(CheckedFileWriter::writeText(juce::File(), "text"));
    EXPECT_EQ(namesIn(folders.root), before);
}

TEST(CheckedFileWriter, ADefaultSaveCutShortIsReportedAndKeepsTheSavedDefault)
{
    TemporaryDataFolders folders;
    // The rig lives inside the lambda, so the first product is gone before the next one starts and
    // reads the default from disk.
    const auto file = [&] {
        ProductRig rig;
        rig.strip->threshold.setValue(nullptr, {}, true, -31.0);
        EXPECT_EQ(rig.product->saveDefaultState(), Product::DefaultSave::written);
        // A value unlike the saved one: if the failed save got through, the file would hold -12
        // instead of -31.
        rig.strip->threshold.setValue(nullptr, {}, true, -12.0);
        const auto before = rig.product->getDefaultFile().loadFileAsString();
        {
            FileSizeLimit limit(smallLimit);
            EXPECT_EQ(rig.product->saveDefaultState(), Product::DefaultSave::failed);
            EXPECT_FALSE(rig.product->saveAsDefault());
        }
        EXPECT_EQ(rig.product->getDefaultFile().loadFileAsString(), before);
        EXPECT_EQ(namesIn(rig.product->getDefaultFile().getParentDirectory()), juce::StringArray({ "default.xml" }));
        return rig.product->getDefaultFile();
    }();

    // The next start still applies the default that was saved.
    ProductRig next;
    EXPECT_DOUBLE_EQ(next.strip->threshold.getValue(), -31.0);
    EXPECT_TRUE(file.existsAsFile());
}

TEST(CheckedFileWriter, APresetSaveOrOverwriteCutShortIsReportedAndChangesNothing)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto* list = rig.product->getPresetList();
    const auto kept = list->getUserFolder().getChildFile("kept.xml");
    rig.strip->threshold.setValue(nullptr, {}, true, -31.0);
    auto* saved = list->saveToFile(kept);
    ASSERT_NE(saved, nullptr);
    const auto before = kept.loadFileAsString();
    // Taken while "kept.xml" is the only save, so neither a "fresh.xml" nor a temporary file can
    // go unnoticed.
    const auto names = namesIn(list->getUserFolder());

    rig.strip->threshold.setValue(nullptr, {}, true, -12.0);
    {
        FileSizeLimit limit(smallLimit);
        // One save goes over an existing preset and one to a new name, as they can fail in
        // different ways: by damaging the old file or by leaving a partial new one.
        EXPECT_EQ(list->saveToFile(kept), nullptr);
        EXPECT_EQ(list->saveToFile(list->getUserFolder().getChildFile("fresh")), nullptr);
    }
    EXPECT_EQ(kept.loadFileAsString(), before);
    EXPECT_EQ(namesIn(list->getUserFolder()), names);
    // The failed saves must not move the list to another preset or file either.
    EXPECT_EQ(list->getCurrentPreset(), saved);
    EXPECT_EQ(list->getLastFile(), kept);
    // What was kept still loads as the preset it was.
    Preset back(kept);
    EXPECT_EQ(back.getStringAttribute("presetName"), "kept");
    EXPECT_TRUE(list->isPresetFileOfThisType(kept));
}

TEST(CheckedFileWriter, ATargetWithTheLongestNameIsWritten)
{
    TemporaryDataFolders folders;
    // 251 characters and ".xml" make 255, the longest file name common Linux file systems take. A
    // temporary name made by adding to the target's name would be too long here.
    const auto target = folders.root.getChildFile(juce::String::repeatedString("n", 251) + ".xml");
    EXPECT_TRUE(CheckedFileWriter::writeText(target, "text"));
    EXPECT_EQ(target.loadFileAsString(), "text");
}

TEST(CheckedFileWriter, AtStartTheTemporaryFilesOfKilledSavesGoAndNothingElse)
{
    TemporaryDataFolders folders;
    const auto folder = folders.home.getChildFile(".config/ZOLT/Halvork");
    ASSERT_TRUE(folder.getChildFile("presets/live").createDirectory());
    // Files older than this moment come from before this process and may go; newer ones may belong
    // to a save still running.
    const auto start = CheckedFileWriter::processStartTime();
    const auto before = start - juce::RelativeTime::minutes(5);

    // What a save killed between writing its temporary file and the rename leaves, in the folders the
    // program saves into, and files that only look alike.
    const auto make = [](const juce::File& file, juce::Time modified) {
        EXPECT_TRUE(file.replaceWithText("x"));
        // Set after the text is written, since writing would move the time to now.
        EXPECT_TRUE(file.setLastModificationTime(modified));
        return file;
    };
    const juce::String uuid = "0123456789abcdef0123456789abcdef";
    const juce::File stale[] = {
        make(folder.getChildFile("." + uuid + ".tmp"), before),
        make(folder.getChildFile("presets/." + juce::Uuid().toString() + ".tmp"), before),
        make(folder.getChildFile("presets/live/." + juce::Uuid().toString() + ".tmp"), before),
    };
    // Each entry but the first is old enough to go and is kept for its name alone: no leading dot,
    // capital hex digits, another ending, or too few digits.
    const juce::File kept[] = {
        // A save of another instance that is still running began after this process.
        make(folder.getChildFile("." + juce::Uuid().toString() + ".tmp"), juce::Time::getCurrentTime() + juce::RelativeTime::minutes(1)),
        make(folder.getChildFile("default.xml"), before),
        make(folder.getChildFile("presets/" + uuid + ".tmp"), before),
        make(folder.getChildFile("presets/.0123456789ABCDEF0123456789ABCDEF.tmp"), before),
        make(folder.getChildFile("presets/." + uuid + ".tmp.xml"), before),
        make(folder.getChildFile("presets/.short.tmp"), before),
    };

    EXPECT_EQ(CheckedFileWriter::removeStaleTemporaryFiles(folder, start), 3);
    for (const auto& file : stale)
        EXPECT_FALSE(file.exists()) << file.getFullPathName();
    for (const auto& file : kept)
        EXPECT_TRUE(file.existsAsFile()) << file.getFullPathName();
    // A folder that does not exist is no error and counts as nothing removed.
    EXPECT_EQ(CheckedFileWriter::removeStaleTemporaryFiles(folders.home.getChildFile("none"), start), 0);
}
