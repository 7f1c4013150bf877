#include "AudioProcessorLight.h"

#include "HostParameter.h"
#include "Parameter.h"
#include "StoredXml.h"
#include "XmlTextWriter.h"

namespace
{
// JUCE's binary form of XML: this number, the text's length, the UTF-8 text and a zero byte.
constexpr juce::uint32 magicXmlNumber = 0x21324356;
}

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
        writeStateBlock(*xml, destData);
}

void AudioProcessorLight::writeStateBlock(const juce::XmlElement& xml, juce::MemoryBlock& destData)
{
    // The form of copyXmlToBinary, whose one-line writer crashes on an element that follows text (a copied
    // "uistate" or snapshot can hold one).
    {
        juce::MemoryOutputStream out(destData, false);
        out.writeInt((int) magicXmlNumber);
        out.writeInt(0);
        XmlTextWriter::writeOnOneLine(out, xml);
        out.writeByte(0);
    }
    const auto textLength = (juce::uint32) destData.getSize() - 9;
    static_cast<juce::uint32*>(destData.getData())[1] = juce::ByteOrder::swapIfBigEndian(textLength);
}

std::unique_ptr<juce::XmlElement> AudioProcessorLight::readStateBlock(const void* data, int sizeInBytes)
{
    // JUCE's binary form, but the text is parsed as outside XML is: bounded, valid UTF-8 (checked on the bytes,
    // before a string is made of them) and with no document type declaration.
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt(data) != magicXmlNumber)
        return nullptr;
    const auto length = (int) juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(data, 4));
    if (length <= 0)
        return nullptr;
    const auto* text = static_cast<const char*>(data) + 8;
    const int size = juce::jmin(sizeInBytes - 8, length);
    if (! StoredText::isValidUtf8(text, (size_t) size))
        return nullptr;
    return StoredXml::parseText(juce::String::fromUTF8(text, size));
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
