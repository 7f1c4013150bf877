#pragma once

#include <JuceHeader.h>

#include <filesystem>
#include <system_error>

// Pictures that tests draw go under the build folder, beside the test executable, for a person to look at.
inline juce::File testPicturesFolder(const juce::String& topic)
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile)
        .getParentDirectory()
        .getChildFile("pictures")
        .getChildFile(topic);
}

// Saves the image as a PNG file named after the picture; answers the file, which exists only when the
// save succeeded.
inline juce::File saveTestPicture(const juce::Image& image, const juce::String& topic, const juce::String& name)
{
    auto folder = testPicturesFolder(topic);
    // Not juce::File::createDirectory: tests side by side make the same folders, and it fails when another has
    // just made one of them (then leaving the rest of the path unmade).
    std::error_code ec;
    std::filesystem::create_directories(folder.getFullPathName().toStdString(), ec);
    auto file = folder.getChildFile(name + ".png");
    file.deleteFile();
    bool written = false;
    {
        juce::FileOutputStream out(file);
        written = out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
    }
    if (! written)
        file.deleteFile();
    return file;
}
