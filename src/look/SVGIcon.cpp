/*
 * Parses the embedded sheet once, at construction, and colours icons from the look's palette.
 */
#include "SVGIcon.h"

#include "IconSheetData.h"
#include "PimseyLook.h"

JUCE_IMPLEMENT_SINGLETON(SVGIcon)

SVGIcon::SVGIcon()
    : sprites(getSheetText())
{
}

SVGIcon::~SVGIcon()
{
    // Otherwise the singleton pointer would dangle after shut-down deletion.
    clearSingletonInstance();
}

const char* SVGIcon::getSheetText()
{
    return IconSheetData::halvorkicons_svg;
}

std::unique_ptr<juce::DrawablePath> SVGIcon::createIcon(const juce::String& id, bool highlighted)
{
    // Creates the look if none exists yet.
    const auto* look = PimseyLook::getInstance();
    return createDrawable(id, PimseyLook::rowSize, highlighted ? look->accentColour : look->textColour);
}
