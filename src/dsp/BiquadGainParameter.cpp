/*
 * Stores gain as a fraction and scales it by maxGainDb wherever decibels are wanted: in the
 * derived value, the text and the finiteness test. Typed decibels are divided by the same
 * constant.
 */
#include "BiquadGainParameter.h"

#include "NumberText.h"

#include <cmath>

BiquadGainParameter::BiquadGainParameter() : DBParameter("gain", -1.0, 1.0, 0.0)
{
    setLabel("gain");
    setDocKey("eqGain");
    // Needed here, since a virtual call made while the base constructor runs cannot reach this
    // override.
    deriveValue(getValue());
}

float BiquadGainParameter::deriveValue(double newValue)
{
    const auto derived = (float) (newValue * maxGainDb);
    setBaseValue(derived);
    return derived;
}

bool BiquadGainParameter::isStorableValue(double v)
{
    // A huge finite fraction can still overflow once multiplied by 15.
    return std::isfinite(v) && std::isfinite(v * maxGainDb);
}

juce::String BiquadGainParameter::valueToText(Parameter*, double v)
{
    return juce::String(v * maxGainDb, 2) + "db";
}

double BiquadGainParameter::textToValue(Parameter* parameter, const juce::String& text)
{
    // The decibels read scale to the stored fraction; a text without a number keeps the value.
    double db = 0.0;
    if (! NumberText::readLeadingNumber(text, db))
        return parameter != nullptr ? parameter->getValue() : getValue();
    // 7.5 gives 0.5; 30 gives 2, as nothing is clamped here.
    return db / maxGainDb;
}

void BiquadGainParameter::beginGesture()
{
    gestureSign = juce::ModifierKeys::currentModifiers.isAltDown() && getValue() < 0.0 ? -1 : 1;
}

juce::String BiquadGainParameter::getOwnerName()
{
    auto* o = owner.get();
    return (o != nullptr ? o->getName() : juce::String()) + "-gain";
}
