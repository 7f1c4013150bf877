/*
 * Draws one comp at its place on the panel and repaints only when the picture would differ. A
 * change message refreshes mask, bounds and buffer, then compares what would show now with what
 * the last paint recorded. Moves and resizes refresh the mask and the buffer as well, since both
 * depend on how much of the view lies inside the panel. The buffer's memory is drawn from the
 * skin's shared budget.
 */
#include "SkinCompGUI.h"

#include "Skin.h"
#include "SkinComp.h"
#include "SkinGUI.h"

SkinCompGUI::SkinCompGUI(SkinComp* c, SkinGUI* p)
    : BoundDrivenComponent(c != nullptr ? &c->graphicArea : nullptr), comp(c), panel(p)
{
    setComponentID(componentIdFor(c));
    if (c != nullptr)
    {
        c->addChangeListener(this);
        update();
        // JUCE paints nothing behind an opaque component, so only a full rectangle without fading
        // qualifies.
        setOpaque(! ((double) c->gradient.getValue() > 0.0) && c->getClip() == 0);
        updateBuffering();
    }
}

SkinCompGUI::~SkinCompGUI()
{
    setBufferedToImage(false);
    if (auto* c = comp.get())
        c->removeChangeListener(this);
}

SkinComp* SkinCompGUI::getComp() const
{
    return comp.get();
}

double SkinCompGUI::getScale()
{
    return SkinGUI::scaleOf(panel.getComponent());
}

juce::Point<int> SkinCompGUI::getOffset()
{
    return SkinGUI::offsetOf(panel.getComponent());
}

void SkinCompGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    update();
}

SkinCompGUI::Shown SkinCompGUI::whatWouldShow()
{
    Shown s;
    auto* c = comp.get();
    auto* p = panel.getComponent();
    s.ready = c != nullptr && p != nullptr && p->getProgress() == 1.0;
    // The pixel data object stands for the image: comparing it detects a replaced mask without
    // looking at pixels.
    s.mask = maskCache.getMask().getPixelData();
    // Stops before the strip is asked for, which could otherwise load it here while the loader is
    // still at work.
    if (! s.ready)
        return s;
    s.frameArea = SkinMaskCache::getFrameArea(*c, getScale());
    s.strip = c->getImage().getPixelData();
    s.frame = c->getFrameIndex();
    // Movement within a frame counts only when frames are blended: going from 4.3 to 4.6 repaints
    // an interpolated comp and leaves another alone.
    if ((bool) c->interpolation.getValue())
        s.fraction = c->getFramePosition() - c->getFrameRange().first - s.frame;
    return s;
}

void SkinCompGUI::update()
{
    if (auto* c = comp.get())
        maskCache.updateFromComp(*c, getLocalBounds(), getVisiblePart());
    // A new size repaints through the bounds themselves.
    updateBoundsFromDriver();
    updateBuffering();
    if (! painted || whatWouldShow() != shown)
        repaint();
}

void SkinCompGUI::resized()
{
    if (auto* c = comp.get())
        maskCache.resized(*c, getLocalBounds(), getVisiblePart());
    updateBuffering();
}

void SkinCompGUI::moved()
{
    // What can be seen of the view changed: the mask follows it (a moved view keeps its size).
    if (auto* c = comp.get())
        maskCache.updateFromComp(*c, getLocalBounds(), getVisiblePart());
    updateBuffering();
}

juce::Rectangle<int> SkinCompGUI::getVisiblePart() const
{
    auto* p = panel.getComponent();
    if (p == nullptr)
        return {};
    // The panel's area is shifted into the view's coordinates: a 200 x 200 view at (700, 500) on
    // an 800 x 600 panel shows its top left 100 x 100.
    return getLocalBounds().getIntersection(p->getLocalBounds() - getPosition());
}

void SkinCompGUI::updateBuffering()
{
    auto* c = comp.get();
    auto* s = c != nullptr ? c->getSkin() : nullptr;
    const bool wanted = c != nullptr && c->getType() != 0;
    const auto bytes = SkinMemoryBudget::bytesFor(getWidth(), getHeight());
    const bool wholeViewSeen = ! getLocalBounds().isEmpty() && getVisiblePart() == getLocalBounds();
    // With the byte count unchanged the grant still fits, so the buffer and what it holds are
    // kept.
    if (wanted && wholeViewSeen && isBuffered() && bytes == bufferGrant.getBytes())
        return;
    // The old buffer is given back before a new one is asked for.
    setBufferedToImage(false);
    bufferGrant.release();
    // The budget is asked last, so nothing is taken for a buffer that is not wanted. If it
    // refuses, the view paints directly.
    if (wanted && wholeViewSeen && s != nullptr
        && bufferGrant.acquire(s->getMemoryBudget(), bytes, "the buffer of comp \"" + c->getName() + "\""))
        setBufferedToImage(true);
}

void SkinCompGUI::paint(juce::Graphics& g)
{
    auto* c = comp.get();
    auto* p = panel.getComponent();
    if (c == nullptr)
        return;
    // Recorded before the early return below, so a view painted black differs from its ready state
    // and is repainted at the next update.
    shown = whatWouldShow();
    painted = true;
    // Pictures are read here only once the loader has finished with them.
    if (p == nullptr || p->getProgress() != 1.0)
    {
        g.fillAll(juce::Colours::black);
        return;
    }

    frameArea = SkinMaskCache::getFrameArea(*c, getScale());
    const auto position = c->getFramePosition() - c->getFrameRange().first;
    const int frame = c->getFrameIndex();
    if (! maskCache.clipToMask(g))
        return;
    drawFrame(g, *c, frame);

    const auto fraction = position - frame;
    // At position 4.3, frame 4 is drawn solid and frame 5 over it at opacity 0.3. A fraction of 1
    // or more means the index was held at the strip's last frame, where there is nothing to blend.
    if ((bool) c->interpolation.getValue() && fraction > 0.0 && fraction < 1.0 && frame + 1 < c->getNumFramesInImage())
    {
        g.setOpacity((float) fraction);
        drawFrame(g, *c, frame + 1);
    }
}

void SkinCompGUI::drawFrame(juce::Graphics& g, SkinComp& c, int frame)
{
    const auto& strip = c.getImage();
    if (! strip.isValid())
        return;
    // Frames already scaled are copied as they are, when the graphics draw in whole pixels; a buffered view
    // keeps its own pixels and needs no second copy.
    if (getCachedComponentImage() == nullptr && g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f)
        if (const auto* scaled = scaledFrames.get(c, strip, frame, frameArea))
        {
            g.drawImageAt(*scaled, 0, 0);
            return;
        }
    // Otherwise the frame is cut from the strip and scaled to the frame area during drawing.
    const auto source = c.getFrameSourceArea(frame);
    g.drawImage(strip, 0, 0, frameArea.getWidth(), frameArea.getHeight(), source.getX(), source.getY(),
                source.getWidth(), source.getHeight());
}

juce::String SkinCompGUI::componentIdFor(SkinComp* comp)
{
    if (comp == nullptr)
        return {};
    const auto id = comp->getName();
    // Only the first letter changes: "knobA" becomes "KnobA".
    return id.substring(0, 1).toUpperCase() + id.substring(1);
}
