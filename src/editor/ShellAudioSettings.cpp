/*
 * Stacks JUCE's device selector under an optional mute row and keeps the component as high as the
 * two together. Height flows both ways: resized() gives the selector what the mute row leaves, and
 * a selector that changes its own height passes it back through childBoundsChanged() to
 * fitToSelector(). The laying flag keeps the first direction from setting off the second.
 */
#include "ShellAudioSettings.h"

ShellAudioSettings::ShellAudioSettings(juce::AudioDeviceManager& deviceManager, int maxInputChannels,
                                       int maxOutputChannels, juce::Value* muteInput)
    : selector(deviceManager, 0, maxInputChannels, 0, maxOutputChannels, true, false, true, false),
      hasMute(muteInput != nullptr)
{
    setOpaque(true);
    addAndMakeVisible(selector);
    if (hasMute)
    {
        muteButton.setClickingTogglesState(true);
        // Button and caller's Value share one state from here on, so a click writes through to it.
        muteButton.getToggleStateValue().referTo(*muteInput);
        addAndMakeVisible(muteButton);
        addAndMakeVisible(muteLabel);
        muteLabel.attachToComponent(&muteButton, true);
    }
}

int ShellAudioSettings::muteRowHeight() const
{
    // Must equal what resized() takes off the top: an item height of 25 gives 25 + 12 = 37.
    const int item = selector.getItemHeight();
    return hasMute ? item + item / 2 : 0;
}

void ShellAudioSettings::paint(juce::Graphics& g)
{
    g.fillAll(getLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId));
}

void ShellAudioSettings::resized()
{
    const juce::ScopedValueSetter<bool> guard(laying, true);
    auto r = getLocalBounds();
    if (hasMute)
    {
        const int item = selector.getItemHeight();
        auto row = r.removeFromTop(item);
        // Starts half an item down, so for an item height of 24 it spans 12 to 36 and ends where
        // the selector begins.
        muteButton.setBounds(row.proportionOfWidth(0.35f), item / 2, row.proportionOfWidth(0.6f), item);
        r.removeFromTop(item / 2);
    }
    selector.setBounds(r);
}

void ShellAudioSettings::childBoundsChanged(juce::Component* child)
{
    if (! laying && child == &selector)
        fitToSelector();
}

void ShellAudioSettings::fitToSelector()
{
    setSize(getWidth(), selector.getHeight() + muteRowHeight());
}
