#include "AudioProcessorLight.h"

#include "HostParameter.h"
#include "Parameter.h"

AudioProcessorLight::AudioProcessorLight(const BusesProperties& buses) : juce::AudioProcessor(buses)
{
    pluginParameters.setName("pluginParameters");
}

AudioProcessorLight::~AudioProcessorLight()
{
    clearHostParameters();
}

void AudioProcessorLight::updateHostParameters()
{
    for (auto* adapter : hostParameters)
        adapter->unlink();
    hostParameters.clearQuick();

    juce::AudioProcessorParameterGroup tree;
    for (int i = 0; i < pluginParameters.size(); ++i)
    {
        auto adapter = std::make_unique<HostParameter>(pluginParameters.getUnchecked(i));
        hostParameters.add(adapter.get());
        tree.addChild(std::move(adapter));
    }
    setParameterTree(std::move(tree));
}

void AudioProcessorLight::clearHostParameters()
{
    for (auto* adapter : hostParameters)
        adapter->unlink();
    pluginParameters.clearQuick();
}

bool AudioProcessorLight::isParameterAutomatable(int index)
{
    return ! pluginParameters.getUnchecked(index)->isDisplayOnly();
}

void AudioProcessorLight::getStateInformation(juce::MemoryBlock& destData)
{
    if (auto xml = createStateXml())
        copyXmlToBinary(*xml, destData);
}

void AudioProcessorLight::setStateInformation(const void* data, int sizeInBytes)
{
    if (auto xml = getXmlFromBinary(data, sizeInBytes))
        setStateFromXml(*xml);
}

juce::String AudioProcessorLight::channelName(const char* prefix, int index)
{
    return juce::String(prefix) + juce::String(index / 2 + 1) + ((index % 2) == 0 ? " L" : " R");
}

const juce::String AudioProcessorLight::getInputChannelName(int channelIndex) const
{
    return channelName("In ", channelIndex);
}

const juce::String AudioProcessorLight::getOutputChannelName(int channelIndex) const
{
    return channelName("Out ", channelIndex);
}
