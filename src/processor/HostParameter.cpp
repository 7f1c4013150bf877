#include "HostParameter.h"

#include "Parameter.h"
#include "ParameterTextInput.h"

#include <cmath>

HostParameter::HostParameter(Parameter* parameterToWrap) : parameter(parameterToWrap) {}

float HostParameter::getValue() const
{
    auto* p = parameter.get();
    return p != nullptr ? (float) p->getNormalised() : 0.0f;
}

void HostParameter::setValue(float newValue)
{
    if (auto* p = parameter.get())
        p->setNormalised(nullptr, true, (double) newValue);
}

float HostParameter::getDefaultValue() const
{
    auto* p = parameter.get();
    return p != nullptr ? (float) p->getNormalisedDefault() : 0.0f;
}

juce::String HostParameter::getName(int maximumStringLength) const
{
    auto* p = parameter.get();
    return p != nullptr ? p->getTitle().substring(0, maximumStringLength) : juce::String();
}

juce::String HostParameter::getText(float normalisedValue, int maximumStringLength) const
{
    // Hosts ask for the texts of values the parameter does not hold (automation lanes, value lists).
    auto* p = parameter.get();
    if (p == nullptr)
        return {};
    const double lo = p->getMinimum(), hi = p->getMaximum();
    const double value = juce::jlimit(juce::jmin(lo, hi), juce::jmax(lo, hi), lo + (double) normalisedValue * (hi - lo));
    return p->getTextForValue(value).substring(0, maximumStringLength);
}

float HostParameter::getValueForText(const juce::String& text) const
{
    auto* p = parameter.get();
    if (p == nullptr)
        return 0.0f;
    auto* reader = p->getTextReader();
    const double range = p->getMaximum() - p->getMinimum();
    if (reader == nullptr || range == 0.0)
        return (float) p->getNormalised();
    const double read = ParameterTextInput::read(*p, text);
    // A text such as "nan" reads as no number at all: the host keeps the current value, as for any failed
    // conversion, instead of a value outside the normalised range.
    if (std::isnan(read))
        return (float) p->getNormalised();
    const double v = juce::jlimit(p->getMinimum(), p->getMaximum(), read);
    return (float) ((v - p->getMinimum()) / range);
}

bool HostParameter::isAutomatable() const
{
    auto* p = parameter.get();
    return p != nullptr && ! p->isDisplayOnly();
}
