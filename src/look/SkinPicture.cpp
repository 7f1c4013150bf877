#include "SkinPicture.h"

#include "BoundedFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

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
    for (auto* reader : { readPngSize, readJpegSize })
    {
        if (! in.setPosition(start))
            return false;
        if (reader(in, width, height))
            return true;
    }
    return false;
}

namespace
{
// JUCE's PNG and JPEG loaders, built against the system's libpng and libjpeg, return from their error
// handlers where those libraries demand a jump: a broken picture then crashes. The pictures are decoded here
// with handlers that jump, or with libpng's own guarded reader.
juce::Image decodePng(const juce::MemoryBlock& data)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (! png_image_begin_read_from_memory(&png, data.getData(), data.getSize()))
        return {};
    if (png.width > (png_uint_32) SkinPicture::maximumSide || png.height > (png_uint_32) SkinPicture::maximumSide
        || ! SkinPicture::isAllowedSize((int) png.width, (int) png.height))
    {
        png_image_free(&png);
        return {};
    }
    // JUCE's ARGB pixels lie in memory as blue, green, red, alpha, with the colours premultiplied.
    png.format = PNG_FORMAT_BGRA;
    juce::Image image(juce::Image::ARGB, (int) png.width, (int) png.height, false, juce::SoftwareImageType());
    juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
    if (! png_image_finish_read(&png, nullptr, pixels.data, pixels.lineStride, nullptr))
    {
        png_image_free(&png);
        return {};
    }
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            reinterpret_cast<juce::PixelARGB*>(pixels.getPixelPointer(x, y))->premultiply();
    return image;
}

struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}
void jpegMessage(j_common_ptr, int) {}
void jpegOutput(j_common_ptr) {}

// Reads the size, and with pixels given (RGB pixels, lineStride bytes apart, scratch for one row of
// width x 3 bytes) decodes into them. Only trivially destructible objects live here: a failure jumps back.
bool readJpeg(const juce::MemoryBlock& data, int& width, int& height, juce::uint8* pixels, int lineStride,
              juce::uint8* scratch)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegMessage;
    errors.manager.output_message = jpegOutput;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) != 0)
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, static_cast<const unsigned char*>(data.getData()), (unsigned long) data.getSize());
    jpeg_read_header(&info, TRUE);
    width = (int) info.image_width;
    height = (int) info.image_height;
    if (pixels != nullptr)
    {
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        if ((int) info.output_width != width || (int) info.output_height != height || info.output_components != 3)
        {
            jpeg_destroy_decompress(&info);
            return false;
        }
        while (info.output_scanline < info.output_height)
        {
            auto* row = pixels + (size_t) info.output_scanline * (size_t) lineStride;
            JSAMPROW rows[] = { scratch };
            if (jpeg_read_scanlines(&info, rows, 1) != 1)
                break;
            for (int x = 0; x < width; ++x)
                reinterpret_cast<juce::PixelRGB*>(row + x * 3)->setARGB(255, scratch[x * 3], scratch[x * 3 + 1], scratch[x * 3 + 2]);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

juce::Image decodeJpeg(const juce::MemoryBlock& data)
{
    int width = 0, height = 0;
    if (! readJpeg(data, width, height, nullptr, 0, nullptr) || ! SkinPicture::isAllowedSize(width, height))
        return {};
    juce::Image image(juce::Image::RGB, width, height, true, juce::SoftwareImageType());
    juce::HeapBlock<juce::uint8> scratch((size_t) width * 3);
    {
        juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
        if (pixels.pixelStride != 3 || ! readJpeg(data, width, height, pixels.data, pixels.lineStride, scratch.get()))
            return {};
    }
    return image;
}

juce::Image decode(const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    if (data.getSize() >= 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0)
        return decodePng(data);
    if (data.getSize() >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8)
        return decodeJpeg(data);
    // JUCE's GIF loader crashes on damaged files and sizes its image from an unchecked field: no GIFs.
    return {};
}
} // namespace

juce::Image SkinPicture::load(const juce::File& folder, const juce::String& fileName)
{
    SkinMemoryBudget::Grant unbudgeted;
    return load(folder, fileName, nullptr, unbudgeted);
}

juce::Image SkinPicture::load(const juce::File& folder, const juce::String& fileName,
                              const std::shared_ptr<SkinMemoryBudget>& budget, SkinMemoryBudget::Grant& grant)
{
    grant.release();
    const auto file = findInside(folder, fileName);
    if (file == juce::File() || ! BoundedFile::isRegularFileWithin(file, maximumFileSize))
        return {};

    // Decoded, every picture is taken as ARGB: JPEG's RGB is smaller, so the budget errs on the safe side.
    const auto takeFromBudget = [&](int width, int height) {
        return budget == nullptr
               || grant.acquire(budget, SkinMemoryBudget::bytesFor(width, height), "the picture " + fileName);
    };

    // Kept in JUCE's image cache under the file, as ImageCache::getFromFile keeps it, so that a picture
    // read again soon is not decoded again.
    const auto key = file.hashCode64();
    auto image = juce::ImageCache::getFromHashCode(key);
    if (image.isValid())
        return takeFromBudget(image.getWidth(), image.getHeight()) ? image : juce::Image();

    juce::MemoryBlock data;
    {
        juce::FileInputStream in(file);
        int width = 0, height = 0;
        if (! in.openedOk() || ! readHeaderSize(in, width, height) || ! isAllowedSize(width, height)
            || ! takeFromBudget(width, height) || ! in.setPosition(0)
            || in.readIntoMemoryBlock(data, maximumFileSize) > (size_t) maximumFileSize)
        {
            grant.release();
            return {};
        }
    }

    image = decode(data);
    if (! image.isValid() || ! isAllowedSize(image.getWidth(), image.getHeight()))
    {
        grant.release();
        return {};
    }
    // The decoder answers the header's size; should it ever differ, the budget holds what was decoded.
    if (! takeFromBudget(image.getWidth(), image.getHeight()))
        return {};
    juce::ImageCache::addImageToCache(image, key);
    return image;
}
