#include "AudioProcessorLight.h"

#include "HostParameter.h"
#include "Parameter.h"
#include "StoredXml.h"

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

std::unique_ptr<juce::XmlElement> AudioProcessorLight::readStateBlock(const void* data, int sizeInBytes)
{
    // JUCE's binary form (magic number, length, UTF-8 text), but the text is parsed as outside XML is:
    // bounded, and with no document type declaration.
    constexpr juce::uint32 magicXmlNumber = 0x21324356;
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt(data) != magicXmlNumber)
        return nullptr;
    const auto length = (int) juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(data, 4));
    if (length <= 0)
        return nullptr;
    return StoredXml::parseText(juce::String::fromUTF8(static_cast<const char*>(data) + 8,
                                                       juce::jmin(sizeInBytes - 8, length)));
}

void AudioProcessorLight::setStateInformation(const void* data, int sizeInBytes)
{
    if (auto xml = readStateBlock(data, sizeInBytes))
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
