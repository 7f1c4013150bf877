#include "AudioDeviceWatch.h"

AudioDeviceWatch::AudioDeviceWatch(juce::AudioDeviceManager& deviceManager) : manager(deviceManager)
{
    // The device may go before the first tick: what runs now is what to come back to.
    rememberRunningSetup();
    manager.addChangeListener(this);
    startTimer(pollIntervalMs);
}

AudioDeviceWatch::~AudioDeviceWatch()
{
    stopTimer();
    manager.removeChangeListener(this);
}

bool AudioDeviceWatch::rememberRunningSetup()
{
    auto* device = manager.getCurrentAudioDevice();
    if (device == nullptr || ! device->isOpen())
        return false;
    lastRunning = manager.getAudioDeviceSetup();
    lastType = manager.getCurrentAudioDeviceType();
    return true;
}

void AudioDeviceWatch::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // A setup the user chose is the one to come back to from then on.
    if (! lost)
        rememberRunningSetup();
}

bool AudioDeviceWatch::deviceWasClosedUnderUs() const
{
    auto* device = manager.getCurrentAudioDevice();
    if (device == nullptr || device->isOpen())
        return false;
    // A setup without channels leaves its device closed on purpose.
    const auto setup = manager.getAudioDeviceSetup();
    return ! setup.inputChannels.isZero() || ! setup.outputChannels.isZero();
}

void AudioDeviceWatch::poll()
{
    if (! lost)
    {
        if (rememberRunningSetup() || ! deviceWasClosedUnderUs())
            return;
        // The dead device goes, so that the next attempt makes a new one with a new connection to its server.
        manager.closeAudioDevice();
        setLost(true);
    }
    else if (auto* device = manager.getCurrentAudioDevice(); device != nullptr && device->isOpen())
    {
        // The user chose a device in the meantime.
        setLost(false);
        return;
    }
    if (reopen())
        setLost(false);
}

bool AudioDeviceWatch::reopen()
{
    if (lastRunning.inputDeviceName.isEmpty() && lastRunning.outputDeviceName.isEmpty())
        return false;
    if (lastType.isNotEmpty() && manager.getCurrentAudioDeviceType() != lastType)
        manager.setCurrentAudioDeviceType(lastType, false);
    // The device names are read again, since the server's clients may have come back under other names.
    if (auto* type = manager.getCurrentDeviceTypeObject())
        type->scanForDevices();
    const auto error = manager.setAudioDeviceSetup(lastRunning, false);
    auto* device = manager.getCurrentAudioDevice();
    return error.isEmpty() && device != nullptr && device->isOpen();
}

void AudioDeviceWatch::setLost(bool isLost)
{
    if (lost == isLost)
        return;
    lost = isLost;
    if (onLostChanged)
        onLostChanged();
}
