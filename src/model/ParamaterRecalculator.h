#pragma once

#include <JuceHeader.h>

class Parameter;

// Turns a parameter change into derived quantities (coefficients, time constants). Given the parameter and
// its derived float, answers the derived float to go on with.
class ParamaterRecalculator
{
public:
    virtual float recalculate(Parameter* parameter, float derived) = 0;
    virtual ~ParamaterRecalculator() = default;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(ParamaterRecalculator)
};
