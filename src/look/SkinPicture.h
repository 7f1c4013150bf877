#pragma once

#include <JuceHeader.h>

#include "SkinMemoryBudget.h"

// Reads a skin's pictures without trusting the skin: only plain files directly inside the skin's folder, of
// bounded size, whose header names a size within bounds; anything else gives an empty image. Pictures are
// decoded by content (PNG or JPEG, whatever the extension) and kept in JUCE's image cache under their file,
// which is locked and usable from any thread.
class SkinPicture
{
public:
    static constexpr juce::int64 maximumFileSize = 32 * 1024 * 1024;
    static constexpr int maximumSide = 16384;
    // A picture of the largest sides would take a gigabyte: the area is capped too (256 MiB as ARGB).
    static constexpr juce::int64 maximumPixels = 64 * 1024 * 1024;

    // Whether a picture (or mask) of that size may be made.
    static bool isAllowedSize(int width, int height)
    {
        return width > 0 && height > 0 && width <= maximumSide && height <= maximumSide
               && (juce::int64) width * height <= maximumPixels;
    }

    // The picture named fileName in the folder; empty when the name reaches elsewhere or the file is refused.
    static juce::Image load(const juce::File& folder, const juce::String& fileName);
    // The same, with the decoded pixels held under the skin's budget by the grant: a picture whose header
    // names more than the budget has left is not decoded at all (empty image, nothing held).
    static juce::Image load(const juce::File& folder, const juce::String& fileName,
                            const std::shared_ptr<SkinMemoryBudget>& budget, SkinMemoryBudget::Grant& grant);
    // The file of that name directly inside the folder, or none when the name holds a path separator or
    // "..", or the file (after following links) lies elsewhere.
    static juce::File findInside(const juce::File& folder, const juce::String& fileName);
    // The width and height a PNG or JPEG header gives; false for anything else or a cut-off header.
    static bool readHeaderSize(juce::InputStream& in, int& width, int& height);
};
