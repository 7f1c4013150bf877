#include "SkinMaskCache.h"

#include "SkinComp.h"

void SkinMaskCache::updateFromComp(SkinComp& comp, juce::Rectangle<int> viewBounds)
{
    if (maskType != comp.getType())
        renew(comp, viewBounds);
}

void SkinMaskCache::resized(SkinComp& comp, juce::Rectangle<int> viewBounds)
{
    if (viewBounds.getWidth() > 0 && viewBounds.getHeight() > 0)
        renew(comp, viewBounds);
}

void SkinMaskCache::renew(SkinComp& comp, juce::Rectangle<int> viewBounds)
{
    mask = comp.createOverlay(viewBounds);
    maskType = comp.getType();
}

bool SkinMaskCache::clipToMask(juce::Graphics& g) const
{
    // Clipping to an empty image crashes.
    if (! mask.isValid())
        return false;
    g.reduceClipRegion(mask, {});
    return true;
}

juce::Rectangle<int> SkinMaskCache::getFrameArea(SkinComp& comp, double scale)
{
    return BoundsDriver::scaleOutwards(comp.graphicArea.getBounds(), scale);
}
