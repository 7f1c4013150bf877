#include "SkinPicture.h"

#include "BoundedFile.h"

#include <cstdlib>
#include <cstring>
#include <limits.h>

namespace
{
juce::String realPath(const juce::File& file)
{
    char* resolved = ::realpath(file.getFullPathName().toRawUTF8(), nullptr);
    if (resolved == nullptr)
        return {};
    juce::String result = juce::String::fromUTF8(resolved);
    std::free(resolved);
    return result;
}

juce::String realParent(const juce::File& file)
{
    const auto path = realPath(file);
    return path.isEmpty() ? juce::String() : juce::File(path).getParentDirectory().getFullPathName();
}
} // namespace

juce::File SkinPicture::findInside(const juce::File& folder, const juce::String& fileName)
{
    if (fileName.isEmpty() || fileName.containsAnyOf("/\\") || fileName.contains("..")
        || folder == juce::File())
        return {};
    const auto file = folder.getChildFile(fileName);
    if (file.getParentDirectory() != folder)
        return {};
    // A link may point anywhere: what the file really is must lie in the folder too.
    if (file.exists() && realParent(file) != realPath(folder))
        return {};
    return file;
}

namespace
{
int readBigEndian16(const juce::uint8* p) { return (p[0] << 8) | p[1]; }

bool readPngSize(juce::InputStream& in, int& width, int& height)
{
    // Signature, then the first chunk, which must be IHDR: length, type, width, height (big-endian).
    juce::uint8 header[24] {};
    if (in.read(header, 24) != 24 || std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0
        || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    const auto side = [](const juce::uint8* p) {
        return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | p[3];
    };
    const auto w = side(header + 16), h = side(header + 20);
    if (w > 0x7fffffff || h > 0x7fffffff)
        return false;
    width = (int) w;
    height = (int) h;
    return true;
}

bool readGifSize(juce::InputStream& in, int& width, int& height)
{
    juce::uint8 header[10] {};
    if (in.read(header, 10) != 10 || (std::memcmp(header, "GIF87a", 6) != 0 && std::memcmp(header, "GIF89a", 6) != 0))
        return false;
    width = header[6] | (header[7] << 8);
    height = header[8] | (header[9] << 8);
    return true;
}

bool readJpegSize(juce::InputStream& in, int& width, int& height)
{
    juce::uint8 soi[2] {};
    if (in.read(soi, 2) != 2 || soi[0] != 0xff || soi[1] != 0xd8)
        return false;
    // Walk the marker segments up to the first start-of-frame, which holds the size.
    for (;;)
    {
        juce::uint8 marker[2] {};
        if (in.read(marker, 2) != 2 || marker[0] != 0xff)
            return false;
        while (marker[1] == 0xff)
            if (in.read(marker + 1, 1) != 1)
                return false;
        const int type = marker[1];
        if (type == 0xd8 || (type >= 0xd0 && type <= 0xd7) || type == 0x01)
            continue; // markers without a segment
        if (type == 0xd9 || type == 0xda)
            return false; // end of image or scan data before any frame header
        juce::uint8 length[2] {};
        if (in.read(length, 2) != 2)
            return false;
        const int segmentLength = readBigEndian16(length);
        if (segmentLength < 2)
            return false;
        const bool startOfFrame = type >= 0xc0 && type <= 0xcf && type != 0xc4 && type != 0xc8 && type != 0xcc;
        if (startOfFrame)
        {
            juce::uint8 frame[5] {};
            if (segmentLength < 7 || in.read(frame, 5) != 5)
                return false;
            height = readBigEndian16(frame + 1);
            width = readBigEndian16(frame + 3);
            return true;
        }
        if (! in.setPosition(in.getPosition() + segmentLength - 2) || in.isExhausted())
            return false;
    }
}
} // namespace

bool SkinPicture::readHeaderSize(juce::InputStream& in, int& width, int& height)
{
    const auto start = in.getPosition();
    for (auto* reader : { readPngSize, readJpegSize, readGifSize })
    {
        if (! in.setPosition(start))
            return false;
        if (reader(in, width, height))
            return true;
    }
    return false;
}

juce::Image SkinPicture::load(const juce::File& folder, const juce::String& fileName)
{
    const auto file = findInside(folder, fileName);
    if (file == juce::File() || ! BoundedFile::isRegularFileWithin(file, maximumFileSize))
        return {};

    {
        juce::FileInputStream in(file);
        int width = 0, height = 0;
        if (! in.openedOk() || ! readHeaderSize(in, width, height) || width <= 0 || height <= 0
            || width > maximumSide || height > maximumSide)
            return {};
    }

    auto image = juce::ImageCache::getFromFile(file);
    if (image.getWidth() > maximumSide || image.getHeight() > maximumSide)
        return {};
    return image;
}
