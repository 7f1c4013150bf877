#include "SkinMaskCache.h"

#include "Skin.h"
#include "SkinComp.h"

namespace
{
juce::Rectangle<int> coveredPart(juce::Rectangle<int> viewBounds, std::optional<juce::Rectangle<int>> visiblePart)
{
    return visiblePart.has_value() ? viewBounds.getIntersection(*visiblePart) : viewBounds;
}
} // namespace

void SkinMaskCache::updateFromComp(SkinComp& comp, juce::Rectangle<int> viewBounds,
                                   std::optional<juce::Rectangle<int>> visiblePart)
{
    const auto part = coveredPart(viewBounds, visiblePart);
    if (maskType != comp.getType() || (visiblePart.has_value() && ! part.isEmpty() && part != maskArea))
        renew(comp, viewBounds, visiblePart);
}

void SkinMaskCache::resized(SkinComp& comp, juce::Rectangle<int> viewBounds,
                            std::optional<juce::Rectangle<int>> visiblePart)
{
    if (viewBounds.getWidth() > 0 && viewBounds.getHeight() > 0)
        renew(comp, viewBounds, visiblePart);
}

void SkinMaskCache::renew(SkinComp& comp, juce::Rectangle<int> viewBounds,
                          std::optional<juce::Rectangle<int>> visiblePart)
{
    maskType = comp.getType();
    // The old mask goes first, so that the new one fits where the old one was.
    mask = juce::Image();
    maskArea = {};
    grant.release();

    const auto part = coveredPart(viewBounds, visiblePart);
    auto* skin = comp.getSkin();
    if (skin != nullptr && ! part.isEmpty()
        && ! grant.acquire(skin->getMemoryBudget(), SkinMemoryBudget::bytesFor(part.getWidth(), part.getHeight()),
                           "the mask of comp \"" + comp.getName() + "\""))
        return;
    mask = comp.createOverlay(viewBounds, part);
    if (mask.isValid())
        maskArea = part;
    else
        grant.release();
}

bool SkinMaskCache::clipToMask(juce::Graphics& g) const
{
    // Clipping to an empty image crashes.
    if (! mask.isValid())
        return false;
    g.reduceClipRegion(mask, juce::AffineTransform::translation((float) maskArea.getX(), (float) maskArea.getY()));
    return true;
}

juce::Rectangle<int> SkinMaskCache::getFrameArea(SkinComp& comp, double scale)
{
    return BoundsDriver::scaleOutwards(comp.graphicArea.getBounds(), scale);
}
