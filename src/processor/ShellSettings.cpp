#include "ShellSettings.h"

#include "StoredXml.h"

namespace
{
// JUCE's one-line writer, with which it keeps a value's element as text, crashes on an element that follows text.
bool hasElementAfterText(const juce::XmlElement& element)
{
    bool text = false;
    for (auto* child : element.getChildIterator())
    {
        if (child->isTextElement())
            text = true;
        else if (text || hasElementAfterText(*child))
            return true;
    }
    return false;
}
} // namespace

bool ShellSettings::isReadable(const juce::File& settingsFile)
{
    const auto root = StoredXml::parseFile(settingsFile);
    if (root == nullptr || ! root->hasTagName("PROPERTIES"))
        return false;
    // JUCE keeps each value as text (an element in one line), parses the audio settings' value as XML at
    // start and every value when it saves: each must be one that its parser gets through.
    for (auto* value : root->getChildIterator())
    {
        auto* element = value->getFirstChildElement();
        if (element != nullptr && hasElementAfterText(*element))
            return false;
        const auto kept = element != nullptr
                              ? element->toString(juce::XmlElement::TextFormat().singleLine().withoutHeader())
                              : value->getStringAttribute("val");
        if (! StoredXml::parserEndsOn(kept))
            return false;
    }
    return true;
}

ShellSettings::Check ShellSettings::setAsideIfUnreadable(const juce::File& settingsFile)
{
    Check check;
    // exists() also holds for a folder, a pipe or a device in its place: JUCE would try to read those too.
    if (! settingsFile.exists() || isReadable(settingsFile))
        return check;
    check.refused = true;
    const auto base = settingsFile.getFullPathName() + setAsideSuffix;
    for (int n = 1; n <= 1000; ++n)
    {
        const juce::File aside(n == 1 ? base : base + "-" + juce::String(n));
        if (aside.exists())
            continue;
        if (settingsFile.moveFileTo(aside))
            check.keptAs = aside;
        break;
    }
    return check;
}

juce::String ShellSettings::describe(const Check& check)
{
    if (! check.refused)
        return {};
    const juce::String start = juce::String(JucePlugin_Name) + " could not read its settings file and starts with default settings.";
    if (check.keptAs != juce::File())
        return start + " The file was kept as " + check.keptAs.getFullPathName() + ".";
    return start + " The file could not be moved aside, so these settings will not be saved.";
}

int ShellSettings::removeStaleTemporaryFiles(const juce::File& settingsFile, juce::Time olderThan)
{
    const auto folder = settingsFile.getParentDirectory();
    if (! folder.isDirectory())
        return 0;
    const auto prefix = settingsFile.getFileNameWithoutExtension() + "_temp";
    const auto extension = settingsFile.getFileExtension();
    int removed = 0;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, prefix + "*", juce::File::findFiles))
    {
        const auto name = entry.getFile().getFileName();
        // The random number in hexadecimal, and the number JUCE adds when that name was taken.
        const auto middle = name.substring(prefix.length(), name.length() - extension.length());
        if (name.startsWith(prefix) && name.endsWith(extension) && middle.isNotEmpty()
            && middle.containsOnly("0123456789abcdef() ") && entry.getModificationTime() < olderThan
            && entry.getFile().deleteFile())
            ++removed;
    }
    return removed;
}
