#pragma once

#include <JuceHeader.h>

#include <string>

// A host state in JUCE's binary form around any bytes, for feeding the state reader what a host might hand it.
inline juce::MemoryBlock stateBlockOf(const std::string& text)
{
    juce::MemoryOutputStream out;
    out.writeInt(0x21324356);
    out.writeInt((int) text.size());
    out.write(text.data(), text.size());
    out.writeByte(0);
    return out.getMemoryBlock();
}
