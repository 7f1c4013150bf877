#pragma once

#include <JuceHeader.h>

// The two faces every text of the default skin is set in, read from their font files rather than asked of
// the system, so the panel's lettering is the same on every machine that builds it.
class DefaultSkinFonts
{
public:
    static constexpr const char* regularFileName = "DejaVuSans.ttf";
    static constexpr const char* boldFileName = "DejaVuSans-Bold.ttf";

    // Reads both faces from the folder; failed() tells whether that worked and getError() why not.
    explicit DefaultSkinFonts(const juce::File& folder);

    bool failed() const { return regular == nullptr || bold == nullptr; }
    const juce::String& getError() const { return error; }

    // A font of that height (JUCE's height: ascent plus descent, in pixels) and extra letter spacing (a
    // share of the height).
    juce::Font get(float height, bool isBold, float tracking = 0.0f) const;

    // The folder the build names, else the Debian package's.
    static juce::File getDefaultFolder();

private:
    juce::Typeface::Ptr read(const juce::File& file);

    juce::Typeface::Ptr regular, bold;
    juce::String error;
};
