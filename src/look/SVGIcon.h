#pragma once

#include "SVGSprites.h"

#include <JuceHeader.h>

// The process-wide icon sheet of the program, compiled in, parsed on first use.
class SVGIcon : public juce::DeletedAtShutdown
{
public:
    SVGIcon();
    ~SVGIcon() override;

    JUCE_DECLARE_SINGLETON(SVGIcon, false)

    juce::Path getPath(const juce::String& id) { return sprites.getPath(id); }
    bool hasIcon(const juce::String& id) { return sprites.hasIcon(id); }
    std::unique_ptr<juce::DrawablePath> createDrawable(const juce::String& id, int size, juce::Colour colour)
    {
        return sprites.createDrawable(id, size, colour);
    }

    // The icon of the id one row high, for menu items: in the text colour, in the accent colour when
    // highlighted; null for an empty id.
    std::unique_ptr<juce::DrawablePath> createIcon(const juce::String& id, bool highlighted);

    // The embedded sheet, NUL-terminated.
    static const char* getSheetText();

private:
    SVGSprites sprites;
};
