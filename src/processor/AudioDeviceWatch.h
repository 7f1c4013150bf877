#pragma once

#include <JuceHeader.h>

// Watches the audio device of a device manager from the message thread. A device that was closed under the
// program (a JACK server that stopped) is noticed, reported through onLostChanged, and opened again with the
// setup it last ran with as soon as its server or driver is there again.
class AudioDeviceWatch : private juce::Timer, private juce::ChangeListener
{
public:
    static constexpr int pollIntervalMs = 1000;

    explicit AudioDeviceWatch(juce::AudioDeviceManager& deviceManager);
    ~AudioDeviceWatch() override;

    bool isDeviceLost() const { return lost; }
    int getPollInterval() const { return getTimerInterval(); }
    // Called on the message thread whenever isDeviceLost changes.
    std::function<void()> onLostChanged;

    // One look at the device: what the timer does every second.
    void poll();

private:
    void timerCallback() override { poll(); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    // Keeps the current setup when its device runs; answers whether it does.
    bool rememberRunningSetup();
    bool deviceWasClosedUnderUs() const;
    bool reopen();
    void setLost(bool isLost);

    juce::AudioDeviceManager& manager;
    juce::AudioDeviceManager::AudioDeviceSetup lastRunning;
    juce::String lastType;
    bool lost = false;
};
