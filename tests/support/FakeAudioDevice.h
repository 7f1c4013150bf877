/*
 * Stands in for audio hardware so that a real juce::AudioDeviceManager can open, lose and reopen a
 * device. The type, its devices and the test share one FakeServer: the type lists the device and
 * the device opens only while the server runs. FakeAudioSystem ties these together and opens the
 * device on construction. The device has no audio thread and calls only the start and stop notices
 * of its callback, never the one for audio blocks.
 */
#pragma once

#include <JuceHeader.h>

#include <utility>

// A device type with one device that opens only while its "server" runs, and that the server can close under
// the program, as JACK does when its server stops.
struct FakeServer
{
    // Read by scanForDevices and open only. Clearing it does not close an open device; lose() does
    // that.
    bool running = true;
    int devicesMade = 0;
};

class FakeDevice : public juce::AudioIODevice
{
public:
    explicit FakeDevice(FakeServer& s) : juce::AudioIODevice("fake", "Fake"), server(s) {}
    ~FakeDevice() override { close(); }

    juce::StringArray getOutputChannelNames() override { return { "o1", "o2" }; }
    juce::StringArray getInputChannelNames() override { return { "i1", "i2", "i3", "i4" }; }
    juce::Array<double> getAvailableSampleRates() override { return { 48000.0 }; }
    juce::Array<int> getAvailableBufferSizes() override { return { 256 }; }
    int getDefaultBufferSize() override { return 256; }
    // The requested rate and buffer size are ignored, so the device reports 48000 and 256 whatever
    // was asked. A refused open leaves the earlier channel masks as they were.
    juce::String open(const juce::BigInteger& ins, const juce::BigInteger& outs, double, int) override
    {
        if (! server.running)
            return "no server";
        activeIns = ins;
        activeOuts = outs;
        isOpenNow = true;
        return {};
    }
    void close() override
    {
        stop();
        isOpenNow = false;
    }
    bool isOpen() override { return isOpenNow; }
    // Does nothing on a closed device. The callback is told before it is stored, so isPlaying() is
    // still false during audioDeviceAboutToStart.
    void start(juce::AudioIODeviceCallback* cb) override
    {
        if (isOpenNow && cb != nullptr)
        {
            cb->audioDeviceAboutToStart(this);
            callback = cb;
        }
    }
    void stop() override
    {
        // The callback is cleared before it is told, so a second stop finds null. A lose()
        // followed by the destructor's close() therefore sends one audioDeviceStopped, not two.
        if (auto* old = std::exchange(callback, nullptr))
            old->audioDeviceStopped();
    }
    bool isPlaying() override { return callback != nullptr; }
    juce::String getLastError() override { return {}; }
    int getCurrentBufferSizeSamples() override { return 256; }
    double getCurrentSampleRate() override { return 48000.0; }
    int getCurrentBitDepth() override { return 32; }
    juce::BigInteger getActiveOutputChannels() const override { return activeOuts; }
    juce::BigInteger getActiveInputChannels() const override { return activeIns; }
    int getOutputLatencyInSamples() override { return 0; }
    int getInputLatencyInSamples() override { return 0; }

    // The server goes: the device is closed under its user.
    void lose() { close(); }

private:
    FakeServer& server;
    bool isOpenNow = false;
    juce::AudioIODeviceCallback* callback = nullptr;
    juce::BigInteger activeIns, activeOuts;
};

class FakeType : public juce::AudioIODeviceType
{
public:
    explicit FakeType(FakeServer& s) : juce::AudioIODeviceType("Fake"), server(s) {}
    // The list changes only on a scan. After the server stops, the old name remains until the next
    // one, and createDevice still makes a device whose open then fails.
    void scanForDevices() override { names = server.running ? juce::StringArray { "fake" } : juce::StringArray(); }
    juce::StringArray getDeviceNames(bool) const override { return names; }
    int getDefaultDeviceIndex(bool) const override { return 0; }
    int getIndexOfDevice(juce::AudioIODevice* d, bool) const override { return d != nullptr ? names.indexOf(d->getName()) : -1; }
    bool hasSeparateInputsAndOutputs() const override { return false; }
    juce::AudioIODevice* createDevice(const juce::String& out, const juce::String& in) override
    {
        if (! names.contains(out) && ! names.contains(in))
            return nullptr;
        ++server.devicesMade;
        return new FakeDevice(server);
    }

private:
    FakeServer& server;
    juce::StringArray names;
};

struct Silence : juce::AudioIODeviceCallback
{
    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const*, int, int,
                                          const juce::AudioIODeviceCallbackContext&) override {}
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}
};

// A device manager whose only type is the fake one, its device open with the given inputs (from the first) and
// both outputs, running a silent callback.
struct FakeAudioSystem
{
    explicit FakeAudioSystem(int inputs)
    {
        // The fake type is added before anything else, since the manager creates the platform's
        // own types when its list is empty.
        manager.addAudioDeviceType(std::make_unique<FakeType>(server));
        manager.setCurrentAudioDeviceType("Fake", true);
        manager.addAudioCallback(&silence);
        juce::AudioDeviceManager::AudioDeviceSetup setup;
        setup.inputDeviceName = setup.outputDeviceName = "fake";
        // With the defaults on, the manager would choose the channels itself and ignore the masks
        // below. For inputs = 2 the mask holds bits 0 and 1, which are i1 and i2.
        setup.useDefaultInputChannels = setup.useDefaultOutputChannels = false;
        setup.inputChannels.setRange(0, inputs, true);
        setup.outputChannels.setRange(0, 2, true);
        openError = manager.setAudioDeviceSetup(setup, true);
    }
    ~FakeAudioSystem() { manager.removeAudioCallback(&silence); }

    // The manager owns the device and may replace it, so ask again after a change of setup; null
    // when there is none.
    FakeDevice* device() { return dynamic_cast<FakeDevice*>(manager.getCurrentAudioDevice()); }

    // Declared before the manager, and so destroyed after it: the type and the device hold
    // references to the server, and the manager holds a pointer to the callback.
    FakeServer server;
    Silence silence;
    juce::AudioDeviceManager manager;
    // Empty when the device opened; otherwise the manager's error text.
    juce::String openError;
};
