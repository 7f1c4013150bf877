#include "MultiFXChainElementFactory.h"

#include "SVGIcon.h"

// The factory's icon is looked up in the icon sheet here, beside the look, so the DSP needs no look header.

juce::String MultiFXChainElementFactory::getIconName()
{
    const auto id = getName().toLowerCase();
    return SVGIcon::getInstance()->hasIcon(id) ? id : juce::String("fx");
}
