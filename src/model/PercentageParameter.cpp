#include "PercentageParameter.h"

#include "NumberText.h"

PercentageParameter::PercentageParameter(const juce::String& parameterName, double defaultValue, double minimum,
                                         double maximum)
    : SimpleParameter(parameterName, minimum, maximum, defaultValue)
{
    bipolar = true;
    centreValue = 0.0;
    setWheelStep(0, 10.0);
}

juce::String PercentageParameter::valueToText(Parameter*, double v)
{
    return juce::String(v * 100.0, 2) + "%";
}

double PercentageParameter::textToValue(Parameter* parameter, const juce::String& text)
{
    double percent = 0.0;
    if (! NumberText::readLeadingNumber(text.removeCharacters("%"), percent))
        return parameter->getValue();
    return percent * 0.01;
}
