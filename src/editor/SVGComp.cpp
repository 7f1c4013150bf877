/*
 * Looks the icon's path up at each paint and fits it into a centred square, 40 a side in a 100 by
 * 40 component, in the look's text colour.
 */
#include "SVGComp.h"

#include "PimseyLook.h"
#include "SVGIcon.h"

SVGComp::SVGComp(const juce::String& id) : iconId(id) {}

void SVGComp::paint(juce::Graphics& g)
{
    auto path = SVGIcon::getInstance()->getPath(iconId);
    const int side = juce::jmin(getWidth(), getHeight());
    if (path.isEmpty() || side <= 0)
        return;
    const auto square = getLocalBounds().withSizeKeepingCentre(side, side).toFloat();
    path.applyTransform(path.getTransformToScaleToFit(square, true));
    g.setColour(PimseyLook::getInstance()->textColour);
    g.fillPath(path);
}
