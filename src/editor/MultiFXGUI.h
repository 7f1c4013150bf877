#pragma once

#include <JuceHeader.h>

class MultiFXChainElement;
class Parameter;
class ToolbarSlider;

// The fallback editor of an element: one row of square controls for its first parameters, rebuilt on each
// change message of the element.
class MultiFXGUI : public juce::Component, public juce::ChangeListener, public juce::Button::Listener
{
public:
    MultiFXGUI(MultiFXChainElement* element, int unused);
    ~MultiFXGUI() override;

    void mouseUp(const juce::MouseEvent&) override {}
    void parentHierarchyChanged() override {}
    void buttonClicked(juce::Button*) override {}
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    // The square control of one parameter in the element views: no name of its own, no value readout.
    static std::unique_ptr<ToolbarSlider> createSlider(Parameter* parameter);

    int getNumSliders() const { return sliders.size(); }
    ToolbarSlider* getSlider(int index) const { return sliders[index]; }

private:
    juce::TextButton moreButton { "..." };
    juce::WeakReference<MultiFXChainElement> element;
    juce::OwnedArray<ToolbarSlider> sliders;

    JUCE_DECLARE_NON_COPYABLE(MultiFXGUI)
};
