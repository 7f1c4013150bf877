#pragma once

#include <JuceHeader.h>

// The standalone's audio and MIDI settings: the device, its channels in stereo pairs up to every input the
// processor has (the main pair and the side-chain pair), and the feedback-loop mute.
class ShellAudioSettings : public juce::Component
{
public:
    // muteInput is left out when null (a processor without a feedback loop).
    ShellAudioSettings(juce::AudioDeviceManager& deviceManager, int maxInputChannels, int maxOutputChannels,
                       juce::Value* muteInput);

    juce::AudioDeviceSelectorComponent& getSelector() { return selector; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void childBoundsChanged(juce::Component* child) override;

    // Fits the height to the selector's, keeping the width.
    void fitToSelector();

private:
    int muteRowHeight() const;

    juce::AudioDeviceSelectorComponent selector;
    juce::Label muteLabel { "Feedback Loop:", "Feedback Loop:" };
    juce::ToggleButton muteButton { "Mute audio input" };
    bool hasMute = false, laying = false;
};
