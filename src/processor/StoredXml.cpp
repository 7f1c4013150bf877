#include "StoredXml.h"

#include <sys/stat.h>

std::unique_ptr<juce::XmlElement> StoredXml::parseFile(const juce::File& file)
{
    // A device, pipe or socket could block or never end: only plain files are read.
    struct stat info {};
    if (stat(file.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISREG(info.st_mode)
        || (juce::int64) info.st_size > maximumFileSize)
        return nullptr;

    juce::MemoryBlock data;
    if (! file.loadFileAsData(data) || (juce::int64) data.getSize() > maximumFileSize)
        return nullptr;
    return parseText(data.toString());
}

std::unique_ptr<juce::XmlElement> StoredXml::parseText(const juce::String& text)
{
    if (text.length() > maximumFileSize || text.containsIgnoreCase("<!DOCTYPE"))
        return nullptr;
    juce::XmlDocument document(text);
    auto root = document.getDocumentElement();
    if (root == nullptr)
        return nullptr;
    // The parser takes text that stops short (inside an attribute, before closing tags) as if it were
    // complete: a cut-off document must not pass for a smaller one.
    const auto trimmed = text.trimEnd();
    const bool closed = trimmed.endsWith("</" + root->getTagName() + ">")
                        || (root->getFirstChildElement() == nullptr && trimmed.endsWith("/>"));
    return closed ? std::move(root) : nullptr;
}
