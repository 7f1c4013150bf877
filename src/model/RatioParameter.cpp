#include "RatioParameter.h"

#include "NumberText.h"

RatioParameter::RatioParameter(const juce::String& parameterName, double defaultValue)
    : SimpleParameter(parameterName, 0.0, 1.0, defaultValue)
{
    setWheelStep(0, 10.0);
}

juce::String RatioParameter::valueToText(Parameter*, double v)
{
    return juce::String(1.0 / (1.0 - v), 2) + ":1";
}

double RatioParameter::textToValue(Parameter* parameter, const juce::String& text)
{
    const auto ratioText = text.containsChar(':') ? text.upToFirstOccurrenceOf(":", false, false) : text;
    double ratio = 0.0;
    if (! NumberText::readLeadingNumber(ratioText, ratio))
        return parameter->getValue();
    // 0 gives minus infinity, which setValue clamps to the minimum.
    return 1.0 - 1.0 / ratio;
}
