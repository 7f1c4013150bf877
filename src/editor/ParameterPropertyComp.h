#pragma once

#include <JuceHeader.h>

#include "Parameter.h"

// A row of a property panel for one parameter. For now it shows the parameter's title only; the
// slider joins it with the parameter controls.
class ParameterPropertyComp : public juce::PropertyComponent
{
public:
    explicit ParameterPropertyComp(Parameter* parameter);

    void refresh() override {}
    Parameter* getParameter() const { return parameter.get(); }

private:
    juce::WeakReference<Parameter> parameter;
};
