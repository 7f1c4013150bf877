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
    whole = false;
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
    whole = isOpaqueEverywhere(mask);
}

bool SkinMaskCache::isOpaqueEverywhere(const juce::Image& image)
{
    if (! image.isValid())
        return false;
    if (! image.hasAlphaChannel())
        return true;
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour(x, y).getAlpha() != 255)
                return false;
    return true;
}

bool SkinMaskCache::clipToMask(juce::Graphics& g) const
{
    // Clipping to an empty image crashes.
    if (! mask.isValid())
        return false;
    // A mask without a transparent pixel restricts drawing to its rectangle and nothing more; clipping to its
    // pixels would run every paint through the slow path of an image-shaped clip for nothing.
    if (whole)
        g.reduceClipRegion(maskArea);
    else
        g.reduceClipRegion(mask, juce::AffineTransform::translation((float) maskArea.getX(), (float) maskArea.getY()));
    return true;
}

juce::Rectangle<int> SkinMaskCache::getFrameArea(SkinComp& comp, double scale)
{
    return BoundsDriver::scaleOutwards(comp.graphicArea.getBounds(), scale);
}
