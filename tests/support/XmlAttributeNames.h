#pragma once

#include <JuceHeader.h>

#include <vector>

// The attribute names of an element, in their stored order.
inline std::vector<juce::String> attributeNames(const juce::XmlElement& e)
{
    std::vector<juce::String> names;
    for (int i = 0; i < e.getNumAttributes(); ++i)
        names.push_back(e.getAttributeName(i));
    return names;
}
