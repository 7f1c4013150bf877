/*
 * Keeps a band's Q as a negated power of ten, so a value of -1 means Q 10, and converts typed Q
 * back with a logarithm.
 */
#include "BiquadWidthParameter.h"

#include "NumberText.h"

#include <cmath>

BiquadWidthParameter::BiquadWidthParameter() : SimpleParameter("Q", -2.0, 2.0, 0.0)
{
    setLabel("Q");
    setDocKey("q");
    dragSteps.set(0, 50.0);
    deriveValue(getValue());
}

float BiquadWidthParameter::deriveValue(double newValue)
{
    const auto q = (float) std::pow(0.1, newValue);
    setBaseValue(q);
    return q;
}

juce::String BiquadWidthParameter::valueToText(Parameter*, double v)
{
    return juce::String(qOf(v), 2);
}

double BiquadWidthParameter::textToValue(Parameter*, const juce::String& text)
{
    // Clamping first keeps the logarithm finite: a typed 0 becomes 0.01, which is stored as 2.
    const double q = juce::jlimit(0.01, 100.0, NumberText::readDouble(text));
    return -std::log10(q);
}

juce::String BiquadWidthParameter::getOwnerName()
{
    auto* o = owner.get();
    return o != nullptr ? o->getName() + "-width" : ModulationNode::getOwnerName();
}
