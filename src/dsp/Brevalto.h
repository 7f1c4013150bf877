#pragma once

#include <JuceHeader.h>

// The channel strip element; its factory names the product.
class Brevalto
{
public:
    class Factory
    {
    public:
        virtual ~Factory() = default;
        juce::String getName() const { return "Halvork"; }
    };
};
