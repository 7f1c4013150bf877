#pragma once

#include <JuceHeader.h>

class SkinComp;

// The plain comp's control: an invisible vertical slider from 0 to 1 over the comp that moves the comp's
// value. A click on a switch steps to its next frame; Ctrl held at a release without movement resets the
// comp to its default; the wheel moves it a fifth as far as on a plain slider.
class SkinKnob : public juce::Slider, public juce::Slider::Listener, public juce::ChangeListener
{
public:
    explicit SkinKnob(SkinComp* comp);
    ~SkinKnob() override;

    // The comp changed: visibility, value and drag sensitivity follow it.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void sliderValueChanged(juce::Slider*) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    // The comp's view draws the comp.
    void paint(juce::Graphics&) override {}

    // The value a switch with that span steps to from the value: the next frame, wrapping to the first.
    static double nextSwitchValue(double value, int span);

private:
    juce::WeakReference<SkinComp> comp;

    JUCE_DECLARE_NON_COPYABLE(SkinKnob)
};
