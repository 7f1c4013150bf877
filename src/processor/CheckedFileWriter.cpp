#include "CheckedFileWriter.h"

#include <cstdio>
#include <cstring>

#include "XmlTextWriter.h"

namespace
{
constexpr const char* temporarySuffix = ".tmp";
const juce::Time startOfProcess = juce::Time::getCurrentTime();

// Removes the temporary file unless it has become the target.
struct TemporaryFileGuard
{
    explicit TemporaryFileGuard(const juce::File& f) : file(f) {}
    ~TemporaryFileGuard()
    {
        if (! kept)
            file.deleteFile();
    }
    juce::File file;
    bool kept = false;
};

bool writeAndFlush(const juce::File& file, const void* data, size_t size)
{
    // No buffer: each write goes to the file at once and answers whether all of it was written, and there is
    // no buffered rest whose write the final flush would not report.
    juce::FileOutputStream out(file, 0);
    if (out.failedToOpen() || out.getPosition() != 0)
        return false;
    if (size > 0 && ! out.write(data, size))
        return false;
    out.flush();
    return out.getStatus().wasOk();
}

bool holds(const juce::File& file, const void* data, size_t size)
{
    juce::MemoryBlock back;
    return file.loadFileAsData(back) && back.getSize() == size
           && (size == 0 || std::memcmp(back.getData(), data, size) == 0);
}
} // namespace

bool CheckedFileWriter::writeData(const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory() || ! target.getParentDirectory().isDirectory())
        return false;

    // A short hidden name of its own beside the target (so the last step is a rename within one folder) that no
    // menu lists (it does not end in ".xml"), no other save can take and that fits however long the target's is.
    TemporaryFileGuard temporary(target.getSiblingFile("." + juce::Uuid().toString() + temporarySuffix));
    if (temporary.file.exists() || ! writeAndFlush(temporary.file, data, size) || ! holds(temporary.file, data, size))
        return false;

    // rename replaces the target in one step, or leaves it alone.
    if (std::rename(temporary.file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return false;
    temporary.kept = true;
    return true;
}

bool CheckedFileWriter::isTemporaryFileName(const juce::String& name)
{
    // "." and a UUID of 32 lower-case hexadecimal digits.
    return name.length() == 1 + 32 + juce::String(temporarySuffix).length() && name.startsWithChar('.')
           && name.endsWith(temporarySuffix) && name.substring(1, 33).containsOnly("0123456789abcdef");
}

juce::Time CheckedFileWriter::processStartTime()
{
    return startOfProcess;
}

int CheckedFileWriter::removeStaleTemporaryFiles(const juce::File& folder, juce::Time olderThan)
{
    if (! folder.isDirectory())
        return 0;
    int removed = 0;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, true, "*", juce::File::findFiles,
                                                           juce::File::FollowSymlinks::no))
    {
        const auto file = entry.getFile();
        if (isTemporaryFileName(file.getFileName()) && entry.getModificationTime() < olderThan && file.deleteFile())
            ++removed;
    }
    return removed;
}

bool CheckedFileWriter::writeData(const juce::File& target, const juce::MemoryBlock& data)
{
    return writeData(target, data.getData(), data.getSize());
}

bool CheckedFileWriter::writeText(const juce::File& target, const juce::String& text)
{
    const char* bytes = text.toRawUTF8();
    return writeData(target, bytes, std::strlen(bytes));
}

bool CheckedFileWriter::writeXml(const juce::File& target, const juce::XmlElement& xml)
{
    juce::MemoryOutputStream text;
    XmlTextWriter::writeWrapped(text, xml, xmlLineWrapLength);
    return writeData(target, text.getData(), text.getDataSize());
}
