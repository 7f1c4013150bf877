/*
 * Reads a stored file into a string only after its kind, size and encoding pass.
 */
#include "StoredText.h"

#include "BoundedFile.h"
#include "Utf8Text.h"

bool StoredText::readFile(const juce::File& file, juce::String& text)
{
    text.clear();
    if (! BoundedFile::isRegularFileWithin(file, maximumFileSize))
        return false;

    juce::MemoryBlock data;
    // The size is checked again on the loaded bytes, since the file can grow meanwhile.
    if (! file.loadFileAsData(data) || (juce::int64) data.getSize() > maximumFileSize
        || ! Utf8Text::isValid(data.getData(), data.getSize()))
        return false;
    text = juce::String::fromUTF8(static_cast<const char*>(data.getData()), (int) data.getSize());
    return true;
}
