#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "Skin.h"
#include "SkinLoader.h"
#include "SkinPicture.h"
#include "look/SkinTestTools.h"

using namespace skintest;

namespace
{
// A skin folder with one comp of that id, a background and a picture for the comp "knob"; a picture for
// every hostile name lies one folder up, where no skin may reach.
struct PictureRig
{
    PictureRig()
    {
        outside = temp.makeFolder("outside");
        folder = outside.getChildFile("skin");
        folder.createDirectory();
        writePicture(folder.getChildFile("background.jpg"), 90, 55);
        writePicture(folder.getChildFile("knob.jpg"), 20, 40, true);
        writePicture(outside.getChildFile("secret.jpg"), 7, 7);
    }

    juce::Image load(const juce::String& id)
    {
        juce::XmlElement root("skin");
        root.setAttribute("bounds", "0 0 90 55");
        root.createNewChildElement("comps")->createNewChildElement("comp")->setAttribute("id", id);
        auto file = writeSkinFile(folder, root.toString());
        EXPECT_TRUE(skin.loadFromFile(file));
        finishLoading(skin);
        return skin.getComp(0)->getImage();
    }

    TemporaryFolder temp;
    juce::File outside, folder;
    Skin skin;
};
} // namespace

TEST(SkinPictures, PicturesAreReadOnlyFromTheSkinsOwnFolder)
{
    PictureRig rig;
    const auto secret = rig.outside.getChildFile("secret.jpg").getFullPathName().dropLastCharacters(4);
    // A link inside the folder that leads out of it.
    ASSERT_TRUE(rig.outside.getChildFile("secret.jpg").createSymbolicLink(rig.folder.getChildFile("link.jpg"), true));
    // A link inside the folder to a picture inside it is a picture of the folder.
    ASSERT_TRUE(rig.folder.getChildFile("knob.jpg").createSymbolicLink(rig.folder.getChildFile("alias.jpg"), true));

    struct Row
    {
        juce::String id;
        bool loads;
    };
    const Row rows[] = {
        { "knob", true },
        { "alias", true },
        { "../secret", false },
        { "..", false },
        { "sub/../../secret", false },
        { "..\\secret", false },
        { secret, false },
        { "~", false },
        { "link", false },
        { "", false },
        { "missing", false },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.id);
        const auto image = rig.load(row.id);
        EXPECT_EQ(image.isValid(), row.loads);
        if (row.loads)
            EXPECT_EQ(image.getBounds(), juce::Rectangle<int>(0, 0, 20, 40));
        // The background is found next to the skin file whatever the comps are called.
        EXPECT_EQ(rig.skin.getBackgroundImage().getBounds(), juce::Rectangle<int>(0, 0, 90, 55));
    }
}

TEST(SkinPictures, HugeBrokenOrSpecialPicturesGiveAnEmptyImage)
{
    PictureRig rig;
    // A name per row: JUCE's image cache keeps a picture under its file while the skin still holds it.
    int row = 0;
    juce::File target;

    const auto writePngClaiming = [&target](juce::uint32 width, juce::uint32 height) {
        writePicture(target, 4, 4, true);
        juce::MemoryBlock data;
        target.loadFileAsData(data);
        const auto bigEndianWidth = juce::ByteOrder::swapIfLittleEndian(width);
        const auto bigEndianHeight = juce::ByteOrder::swapIfLittleEndian(height);
        data.copyFrom(&bigEndianWidth, 16, 4);
        data.copyFrom(&bigEndianHeight, 20, 4);
        target.replaceWithData(data.getData(), data.getSize());
    };

    struct Row
    {
        const char* what;
        std::function<void()> write;
        bool loads;
    };
    const Row rows[] = {
        { "the largest side", [&] { writePicture(target, SkinPicture::maximumSide, 1, true); }, true },
        { "a side too long", [&] { writePicture(target, SkinPicture::maximumSide + 1, 1, true); }, false },
        { "a tall JPEG", [&] { writePicture(target, 1, SkinPicture::maximumSide + 1); }, false },
        // The PNG header's width and height (big-endian, bytes 16 to 23) say more than the data holds.
        { "a header claiming a huge size", [&] { writePngClaiming(0x7f000004, 4); }, false },
        { "a header claiming a large area", [&] { writePngClaiming(9000, 9000); }, false },
        { "a file over the size cap",
          [&] {
              writePicture(target, 4, 4, true);
              juce::FileOutputStream out(target);
              out.setPosition(SkinPicture::maximumFileSize);
              out.writeByte(0);
          },
          false },
        { "cut short",
          [&] {
              writePicture(target, 64, 64);
              juce::MemoryBlock data;
              target.loadFileAsData(data);
              target.replaceWithData(data.getData(), data.getSize() - 16);
          },
          true },
        { "a JPEG header only", [&] { target.replaceWithData("\xff\xd8\xff", 3); }, false },
        { "a GIF", [&] { target.replaceWithData("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14); }, false },
        { "text", [&] { target.replaceWithText("not a picture at all"); }, false },
        { "empty", [&] { target.replaceWithText({}); }, false },
        { "a folder", [&] { target.deleteFile(); target.createDirectory(); }, false },
        { "a pipe", [&] { target.deleteRecursively(); ASSERT_EQ(mkfifo(target.getFullPathName().toRawUTF8(), 0600), 0); }, false },
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        const auto name = "strip" + juce::String(++row);
        target = rig.folder.getChildFile(name + ".jpg");
        r.write();
        const auto image = SkinPicture::load(rig.folder, name + ".jpg");
        EXPECT_EQ(image.isValid(), r.loads);
        if (image.isValid())
        {
            EXPECT_LE(image.getWidth(), SkinPicture::maximumSide);
            EXPECT_LE(image.getHeight(), SkinPicture::maximumSide);
        }
        // Through the skin as well: the loader ends and the comp's image is what the reader gave.
        EXPECT_EQ(rig.load(name).isValid(), r.loads);
        EXPECT_EQ(rig.skin.getLoader().getProgress(), 1.0);
    }
}

TEST(SkinPictures, HeadersTellTheirSize)
{
    TemporaryFolder temp;
    const auto folder = temp.makeFolder("p");
    struct Row
    {
        const char* name;
        bool png;
    };
    for (const auto& row : { Row { "a.png", true }, Row { "b.jpg", false } })
    {
        SCOPED_TRACE(row.name);
        writePicture(folder.getChildFile(row.name), 123, 45, row.png);
        juce::FileInputStream in(folder.getChildFile(row.name));
        int w = 0, h = 0;
        ASSERT_TRUE(SkinPicture::readHeaderSize(in, w, h));
        EXPECT_EQ(w, 123);
        EXPECT_EQ(h, 45);
    }
    // GIFs are not read: JUCE's GIF loader is not safe against damaged files.
    juce::MemoryInputStream gif("GIF89a\x10\x01\x20\x00", 10, false);
    int w = 0, h = 0;
    EXPECT_FALSE(SkinPicture::readHeaderSize(gif, w, h));
}
