#pragma once

#include <JuceHeader.h>

// Pictures that tests draw, saved as PNG files under the build folder for a person to look at.
inline juce::File saveTestPicture(const juce::Image& image, const juce::String& name)
{
    auto folder = juce::File(HALVORK_TEST_PICTURES_DIR);
    folder.createDirectory();
    auto file = folder.getChildFile(name + ".png");
    file.deleteFile();
    juce::FileOutputStream out(file);
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream(image, out);
    return file;
}
