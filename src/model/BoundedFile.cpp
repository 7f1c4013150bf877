/*
 * Checks type and size through stat, which follows links; a failed stat gives false.
 */
#include "BoundedFile.h"

#include <sys/stat.h>

bool BoundedFile::isRegularFileWithin(const juce::File& file, juce::int64 maximumSize)
{
    struct stat info {};
    return stat(file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG(info.st_mode)
           && (juce::int64) info.st_size <= maximumSize;
}
