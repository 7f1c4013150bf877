#pragma once

#include <JuceHeader.h>

class Parameter;

// Told when the user starts and ends working on a parameter with the mouse.
class ParameterInteractionListener
{
public:
    virtual ~ParameterInteractionListener() = default;
    virtual void beginParameterInteraction(Parameter*, const juce::MouseEvent&) {}
    virtual void endParameterInteraction(Parameter*, const juce::MouseEvent&) {}
};
