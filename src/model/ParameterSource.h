#pragma once

#include <JuceHeader.h>

class Parameter;

// An owner that shows its parameters to views, by index.
class ParameterSource : public virtual juce::ChangeBroadcaster
{
public:
    ~ParameterSource() override = default;

    virtual int getNumParameters() = 0;
    // The caller keeps the index below the count.
    virtual Parameter* getParameter(int index) = 0;
};
