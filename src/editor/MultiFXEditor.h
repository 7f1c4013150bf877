#pragma once

#include <JuceHeader.h>

class MultiFXChainElement;
class ToolbarSlider;

// A grid of square controls for every parameter of an element, centred in the view, rebuilt on each change
// message of the element.
class MultiFXEditor : public juce::Component, public juce::ChangeListener
{
public:
    explicit MultiFXEditor(MultiFXChainElement* element);
    ~MultiFXEditor() override;

    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    // The side of a cell for a view of that size: a third of the shorter side, at most three rows high.
    static int getCellSize(int width, int height);

    int getNumSliders() const { return sliders.size(); }
    ToolbarSlider* getSlider(int index) const { return sliders[index]; }

private:
    juce::OwnedArray<ToolbarSlider> sliders;
    juce::WeakReference<MultiFXChainElement> element;

    JUCE_DECLARE_NON_COPYABLE(MultiFXEditor)
};
