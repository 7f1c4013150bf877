#pragma once

#include <JuceHeader.h>

#include <memory>

// Icons by id from an icon sheet: an SVG whose root's first group holds one path per icon, each with an
// "id" and path data "d". The sheet is parsed into an XML tree once; an icon's path data is parsed the
// first time it is asked for and kept, so later requests only copy it. Message thread only.
class SVGSprites
{
public:
    // The sheet as NUL-terminated UTF-8 text.
    explicit SVGSprites(const char* sheetText);
    ~SVGSprites();

    // A copy of the icon's path, free to transform; empty when the sheet has no icon of that id.
    juce::Path getPath(const juce::String& id);
    bool hasIcon(const juce::String& id);

    // The icon fitted into a size x size square, centred and keeping its proportions, filled with the
    // colour; null for an empty id, an empty path for an id the sheet lacks.
    std::unique_ptr<juce::DrawablePath> createDrawable(const juce::String& id, int size, juce::Colour colour);

    // How many icons have been parsed so far.
    int getNumCachedIcons() const { return parsedPaths.size(); }

private:
    const juce::Path* findPath(const juce::String& id);

    std::unique_ptr<juce::XmlElement> root;
    juce::HashMap<juce::String, juce::Path*> paths { 101 };
    juce::OwnedArray<juce::Path> parsedPaths;

    JUCE_DECLARE_NON_COPYABLE(SVGSprites)
};
