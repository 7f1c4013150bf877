#pragma once

#include <JuceHeader.h>

#include "BoundDrivenComponent.h"
#include "SkinMaskCache.h"
#include "SkinScaledFrames.h"

class SkinComp;
class SkinGUI;

// Draws one comp of a skin: the strip frame for the comp's value (blended with the next one when the comp
// interpolates), clipped to the comp's mask, at the comp's graphic area times the skin's scale.
class SkinCompGUI : public BoundDrivenComponent
{
public:
    // The comp's id with its first character in upper case, the view's help key.
    static juce::String componentIdFor(SkinComp* comp);
    SkinCompGUI(SkinComp* comp, SkinGUI* panel);
    ~SkinCompGUI() override;

    // The comp changed (or the scale did): a new mask when needed, the bounds, a repaint.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    double getScale() override;
    juce::Point<int> getOffset() override;
    void resized() override;
    void moved() override;
    void paint(juce::Graphics& g) override;

    SkinComp* getComp() const;
    const SkinMaskCache& getMaskCache() const { return maskCache; }
    // The part of the view inside its panel, in the view's coordinates: all that can ever be seen of it.
    juce::Rectangle<int> getVisiblePart() const;
    // Whether the view is drawn through a buffer of its own: a comp of a type other than 0 whose view lies
    // wholly inside the panel and whose buffer the skin's memory budget grants.
    bool isBuffered() const { return getCachedComponentImage() != nullptr; }
    // Where the frame is drawn in the view, as of the last paint.
    juce::Rectangle<int> getFrameArea() const { return frameArea; }

    const SkinScaledFrames& getScaledFrames() const { return scaledFrames; }

private:
    // What a paint shows: a view repaints only when this changes (or its bounds do), so a meter whose value
    // moves within one frame, or a parameter told the value it holds, costs nothing.
    struct Shown
    {
        bool ready = false;
        int frame = -1;
        double fraction = 0.0;
        juce::Rectangle<int> frameArea;
        const void* strip = nullptr;
        const void* mask = nullptr;
        bool operator==(const Shown& o) const
        {
            return ready == o.ready && frame == o.frame && fraction == o.fraction && frameArea == o.frameArea
                   && strip == o.strip && mask == o.mask;
        }
        bool operator!=(const Shown& o) const { return ! (*this == o); }
    };
    Shown whatWouldShow();

    void update();
    // A buffer the size of the whole view, only where the whole view can be seen.
    void updateBuffering();
    void drawFrame(juce::Graphics& g, SkinComp& comp, int frame);

    juce::WeakReference<SkinComp> comp;
    juce::Component::SafePointer<SkinGUI> panel;
    SkinMaskCache maskCache;
    SkinMemoryBudget::Grant bufferGrant;
    juce::Rectangle<int> frameArea;
    SkinScaledFrames scaledFrames;
    Shown shown;
    bool painted = false;

    JUCE_DECLARE_NON_COPYABLE(SkinCompGUI)
};
