#pragma once

#include <JuceHeader.h>

#include "ParameterList.h"

class HostParameter;
class Parameter;

// The thin processor beneath the frame: answers the host's parameter calls by index from "pluginParameters"
// and turns the binary state calls into two XML hooks. Everything else gets a fixed answer.
class AudioProcessorLight : public juce::AudioProcessor
{
public:
    explicit AudioProcessorLight(const BusesProperties& buses);
    ~AudioProcessorLight() override;

    // The host sees the list through one adapter per entry, in list order: call this whenever the list changed.
    void updateHostParameters();
    // Cuts every adapter's link and empties the list without deleting the parameters, which belong to the
    // element.
    void clearHostParameters();
    ParameterList& getPluginParameters() { return pluginParameters; }

    virtual bool isParameterAutomatable(int index);
    virtual void setStateFromXml(const juce::XmlElement&) {}
    virtual std::unique_ptr<juce::XmlElement> createStateXml() { return nullptr; }

    const juce::String getName() const override { return "unnamed"; }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int index) override { return "getProgramName(" + juce::String(index) + ")"; }
    void changeProgramName(int, const juce::String&) override {}

    void getStateInformation(juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation(juce::MemoryBlock& destData) override { getStateInformation(destData); }
    void setStateInformation(const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation(const void* data, int sizeInBytes) override
    {
        setStateInformation(data, sizeInBytes);
    }

    // The element as a state block in JUCE's binary form.
    static void writeStateBlock(const juce::XmlElement& xml, juce::MemoryBlock& destData);
    // The XML of a state block in JUCE's binary form; null for anything else.
    static std::unique_ptr<juce::XmlElement> readStateBlock(const void* data, int sizeInBytes);

    const juce::String getInputChannelName(int channelIndex) const override;
    const juce::String getOutputChannelName(int channelIndex) const override;
    bool isInputChannelStereoPair(int) const override { return true; }
    bool isOutputChannelStereoPair(int) const override { return true; }

protected:
    ParameterList pluginParameters;

private:
    static juce::String channelName(const char* prefix, int index);

    juce::Array<HostParameter*> hostParameters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AudioProcessorLight)
};
