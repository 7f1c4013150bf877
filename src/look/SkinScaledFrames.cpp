#include "SkinScaledFrames.h"

#include "Skin.h"
#include "SkinComp.h"
#include "SkinPicture.h"

const juce::Image* SkinScaledFrames::get(SkinComp& comp, const juce::Image& strip, int frame,
                                         juce::Rectangle<int> frameArea)
{
    if (! strip.isValid())
        return nullptr;
    const auto area = comp.getFrameSourceArea(frame);
    const int w = frameArea.getWidth(), h = frameArea.getHeight();
    if ((w == area.getWidth() && h == area.getHeight()) || ! SkinPicture::isAllowedSize(w, h))
        return nullptr;

    if (strip.getPixelData() != source || frameArea.withZeroOrigin() != size)
    {
        clear();
        source = strip.getPixelData();
        size = frameArea.withZeroOrigin();
    }
    if (auto found = frames.find(frame); found != frames.end())
        return &found->second;

    const auto frameBytes = SkinMemoryBudget::bytesFor(w, h, strip.getFormat());
    auto* skin = comp.getSkin();
    if (bytes + frameBytes > budgetBytes || skin == nullptr)
        return nullptr;
    // The grant then holds every frame kept; refused, it holds nothing, so nothing may be kept.
    if (! grant.acquire(skin->getMemoryBudget(), bytes + frameBytes, "the scaled frames of comp \"" + comp.getName() + "\""))
    {
        clear();
        return nullptr;
    }
    juce::Image scaled(strip.getFormat(), w, h, true);
    {
        // The same call the view would make on its own graphics, onto an empty picture of the frame's size.
        juce::Graphics g(scaled);
        g.drawImage(strip, 0, 0, w, h, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }
    bytes += frameBytes;
    return &frames.emplace(frame, std::move(scaled)).first->second;
}

void SkinScaledFrames::clear()
{
    frames.clear();
    source = nullptr;
    size = {};
    bytes = 0;
    grant.release();
}
