#pragma once

#include <JuceHeader.h>

#include <functional>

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

// A strip of `frames` frames, each width x frameHeight, stacked from the top; frame i is drawn by paintFrame
// into its own area. PNG content (lossless), whatever the file is called.
inline void writeStrip(const juce::File& file, int width, int frameHeight, int frames,
                       const std::function<void(juce::Graphics&, int, juce::Rectangle<float>)>& paintFrame)
{
    juce::Image image(juce::Image::ARGB, width, frameHeight * frames, true);
    {
        juce::Graphics g(image);
        for (int i = 0; i < frames; ++i)
        {
            const juce::Graphics::ScopedSaveState state(g);
            g.reduceClipRegion(0, i * frameHeight, width, frameHeight);
            paintFrame(g, i, juce::Rectangle<int>(0, i * frameHeight, width, frameHeight).toFloat());
        }
    }
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
}

// The colour that numbers frame i (0 ... 12) of a strip in pixel tests.
inline juce::Colour numberedColour(int frame)
{
    return juce::Colour((juce::uint8) (frame * 20), 40, (juce::uint8) (255 - frame * 20));
}

// A strip whose frames are filled with their numbered colours.
inline void writeNumberedStrip(const juce::File& file, int width, int frameHeight, int frames)
{
    writeStrip(file, width, frameHeight, frames, [](juce::Graphics& g, int i, juce::Rectangle<float> area) {
        g.setColour(numberedColour(i));
        g.fillRect(area);
    });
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
