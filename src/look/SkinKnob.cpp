/*
 * Keeps an invisible slider and its comp at the same value in both directions. Change messages
 * from the comp set the slider silently, while slider moves and mouse releases write to the comp.
 * The comp is held weakly, so the handlers that use it look it up first and do without it once it
 * is gone.
 */
#include "SkinKnob.h"

#include "SkinComp.h"

#include <cmath>

SkinKnob::SkinKnob(SkinComp* c) : juce::Slider(juce::Slider::LinearVertical, juce::Slider::NoTextBox), comp(c)
{
    setRange(0.0, 1.0, 0.0);
    setTextBoxStyle(juce::Slider::NoTextBox, true, 32, 32);
    setSliderSnapsToMousePosition(false);
    setMouseCursor(juce::MouseCursor::DraggingHandCursor);
    addListener(this);
    setOpaque(false);
    if (c != nullptr)
    {
        c->addChangeListener(this);
        changeListenerCallback(c);
    }
}

SkinKnob::~SkinKnob()
{
    if (auto* c = comp.get())
        c->removeChangeListener(this);
    removeListener(this);
}

void SkinKnob::changeListenerCallback(juce::ChangeBroadcaster*)
{
    auto* c = comp.get();
    if (c == nullptr)
        return;
    setVisible(c->getType() == 1 || c->getType() == 2);
    // Without a notification, or the value would come straight back to the comp through
    // sliderValueChanged.
    setValue(c->getValue(), juce::dontSendNotification);
    setMouseDragSensitivity(c->getSensitivity());
}

void SkinKnob::sliderValueChanged(juce::Slider*)
{
    if (auto* c = comp.get())
        c->setValue(getValue());
}

double SkinKnob::nextSwitchValue(double value, int span)
{
    if (span <= 0)
        return value;
    // With a span of 4, 0.5 gives 2, then 3, so 0.75; 1.0 gives 5 % 5, so it wraps to 0.
    return (double) (((int) std::trunc(value * span) + 1) % (span + 1)) / span;
}

void SkinKnob::mouseUp(const juce::MouseEvent& e)
{
    if (auto* c = comp.get())
    {
        // Ctrl is also the fine-drag key: only a release without movement resets.
        if (e.mods.isCtrlDown())
        {
            if (! e.mouseWasDraggedSinceMouseDown())
                c->setValue(c->getDefaultValue());
        }
        else if (c->getType() == 2)
            c->setValue(nextSwitchValue(c->getValue(), c->getFrameSpan()));
    }
    juce::Slider::mouseUp(e);
}

void SkinKnob::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    auto slower = wheel;
    slower.deltaX *= 0.2f;
    slower.deltaY *= 0.2f;
    juce::Slider::mouseWheelMove(e, slower);
}
