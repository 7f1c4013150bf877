#include "ParameterSlider.h"

#include "Parameter.h"

ParameterSlider::ParameterSlider(Parameter* parameter, const juce::String& nameOverrideToUse, bool shouldShowValue)
    : primary(parameter), nameOverride(nameOverrideToUse), showValue(shouldShowValue)
{
    if (parameter != nullptr)
        setText(parameter->getText(), juce::dontSendNotification);
}

ParameterSlider::~ParameterSlider() = default;

Parameter* ParameterSlider::getParameter() const
{
    return primary.get();
}
