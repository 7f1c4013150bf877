#pragma once

#include <JuceHeader.h>

#include "Skin.h"
#include "SkinLoader.h"
#include "support/TemporaryDataFolders.h"

namespace skintest
{
// A folder of its own for one test (inside fresh data folders), removed afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder() { folder.createDirectory(); }

    // A new, empty sub-folder (a skin folder).
    juce::File makeFolder(const juce::String& name) const
    {
        auto f = folder.getChildFile(name);
        f.createDirectory();
        return f;
    }

private:
    TemporaryDataFolders folders;

public:
    const juce::File folder { folders.root.getChildFile("skins") };
};

// A picture of that size, filled with a colour and a frame number per strip frame, as PNG or JPEG (by content,
// whatever the file is called).
inline void writePicture(const juce::File& file, int width, int height, bool asPng = false,
                         juce::Colour colour = juce::Colours::orange)
{
    juce::Image image(juce::Image::RGB, width, height, true);
    {
        juce::Graphics g(image);
        g.fillAll(colour);
    }
    file.deleteFile();
    juce::FileOutputStream out(file);
    if (asPng)
        juce::PNGImageFormat().writeImageToStream(image, out);
    else
        juce::JPEGImageFormat().writeImageToStream(image, out);
}

inline juce::File writeSkinFile(const juce::File& folder, const juce::String& xmlText)
{
    auto file = folder.getChildFile("skin.zoltskin");
    file.replaceWithText(xmlText);
    return file;
}

// Waits until the skin's loader has ended its run (one bounded picture at a time).
inline void finishLoading(Skin& skin)
{
    skin.getLoader().waitForThreadToExit(-1);
}
} // namespace skintest
