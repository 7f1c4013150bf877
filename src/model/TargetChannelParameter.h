#pragma once

#include <JuceHeader.h>

#include "SimpleParameter.h"

// Which channels a stage works on: all, left, right, mid or side.
class TargetChannelParameter : public SimpleParameter
{
public:
    TargetChannelParameter();
    ~TargetChannelParameter() override = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(TargetChannelParameter)
};
