#include "DBParameter.h"

#include "NumberText.h"

#include <cmath>
#include <limits>

DBParameter::DBParameter(const juce::String& parameterName, double minimumDb, double maximumDb, double defaultDb)
    : SimpleParameter(parameterName, minimumDb, maximumDb, defaultDb)
{
    bipolar = true;
    centreValue = 0.0;
    iconName = "volume";
    setValue(nullptr, {}, true, getDefault());
    // The base assigned the default before this kind's derivation was in place.
    deriveValue(getValue());
    setAdditiveModulation(false);
}

float DBParameter::deriveValue(double newValue)
{
    SimpleParameter::deriveValue(newValue);
    const double g = gainOf(getValue());
    gain.store(g, std::memory_order_relaxed);
    const auto derived = static_cast<float>(g);
    setBaseValue(derived);
    return derived;
}

void DBParameter::setFromDrag(double delta, double step)
{
    SimpleParameter::setFromDrag(delta, step);
}

juce::String DBParameter::valueToText(Parameter*, double v)
{
    return juce::String(v, 2) + "db";
}

double DBParameter::textToValue(Parameter* parameter, const juce::String& text)
{
    // A text without a number keeps the value, as the percentage and ratio kinds do, rather than
    // reading as 0 dB: typing a word must not set the level.
    double db = 0.0;
    if (! NumberText::readLeadingNumber(text, db))
        return parameter != nullptr ? parameter->getValue() : getValue();
    return db;
}

bool DBParameter::isStorableValue(double v)
{
    return SimpleParameter::isStorableValue(v)
        && gainOf(v) <= (double) std::numeric_limits<float>::max();
}

double DBParameter::getGainWithinRange()
{
    const double v = getValue();
    const double held = getValueWithinRange();
    return held == v ? getGain() : gainOf(held);
}
