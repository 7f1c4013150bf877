#pragma once

#include <JuceHeader.h>

class Skin;

// The base of components that show a skin: it holds the skin weakly, so a skin deleted first leaves the view
// drawing nothing.
class SkinViewComp : public juce::Component, public juce::ChangeListener
{
public:
    explicit SkinViewComp(Skin* skin);
    ~SkinViewComp() override;

    void paint(juce::Graphics&) override {}
    void childBoundsChanged(juce::Component*) override { repaint(); }

    Skin* getSkin() const;

private:
    juce::WeakReference<Skin> skin;

    JUCE_DECLARE_NON_COPYABLE(SkinViewComp)
};
