#pragma once

#include <JuceHeader.h>

// The process-wide source of the icon sheet's icons. The sheet is not part of the program yet, so no
// icon is found and menus show their items without one.
class SVGIcon : public juce::DeletedAtShutdown
{
public:
    SVGIcon() = default;
    ~SVGIcon() override;

    JUCE_DECLARE_SINGLETON(SVGIcon, false)

    // The icon of the id for a menu item, in the accent colour when highlighted; null when there is none.
    std::unique_ptr<juce::Drawable> createIcon(const juce::String& id, bool highlighted);
};
