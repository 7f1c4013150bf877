#pragma once

#include <JuceHeader.h>

class DefaultSkinFonts;
class DefaultSkinLayout;

// Writes the default skin's folder: the skin file, the background and one strip per control, as JPEG.
class DefaultSkinWriter
{
public:
    static constexpr float jpegQuality = 0.98f;

    // The skin file's content for the layout.
    static std::unique_ptr<juce::XmlElement> createSkinXml(const DefaultSkinLayout& layout);
    // Replaces the folder's skin file and pictures; pictures of controls the layout no longer has go too.
    static juce::Result write(const juce::File& folder, const DefaultSkinLayout& layout, const DefaultSkinFonts& fonts);
};
