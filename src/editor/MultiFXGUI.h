#pragma once

#include <JuceHeader.h>

class MultiFXChainElement;
class ParameterSlider;

// The fallback editor of an element: one row of square controls for its first parameters, rebuilt on each
// change message of the element.
class MultiFXGUI : public juce::Component, public juce::ChangeListener
{
public:
    MultiFXGUI(MultiFXChainElement* element, int unused);
    ~MultiFXGUI() override;

    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    int getNumSliders() const { return sliders.size(); }
    ParameterSlider* getSlider(int index) const { return sliders[index]; }

private:
    juce::WeakReference<MultiFXChainElement> element;
    juce::OwnedArray<ParameterSlider> sliders;

    JUCE_DECLARE_NON_COPYABLE(MultiFXGUI)
};
