#include "SVGIcon.h"

JUCE_IMPLEMENT_SINGLETON(SVGIcon)

SVGIcon::~SVGIcon()
{
    clearSingletonInstance();
}

std::unique_ptr<juce::Drawable> SVGIcon::createIcon(const juce::String&, bool)
{
    return nullptr;
}
