/*
 * Turns a stored position on a log scale into a frequency and then into w0, the angle per sample
 * that filters need. The rate, the range and the value all feed deriveValue, so changing the rate
 * or the range derives again from the unchanged stored value. Text and absolute XML carry Hz and
 * come back through textToValue and valueOf.
 */
#include "BiquadFrequencyParameter.h"

#include "NumberText.h"
#include "UndoableParameterChange.h"
#include "ZOLTHistory.h"

#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;
}

BiquadFrequencyParameter::BiquadFrequencyParameter() : SimpleParameter("freq", 0.0, 1.0, 0.5)
{
    setLabel("frequency");
    setDocKey("eqFreq");
}

void BiquadFrequencyParameter::configureSlider(juce::Slider& slider)
{
    // Beyond the range the skew would be meaningless (and JUCE asserts on it).
    if (slider.getMinimum() < skewMidPoint && skewMidPoint < slider.getMaximum())
        slider.setSkewFactorFromMidPoint(skewMidPoint);
}

double BiquadFrequencyParameter::frequencyOf(double v) const
{
    // The curve anchored at its top: with 20 to 20000 Hz, 0.5 gives 20000 * 1000^-0.5, about
    // 632.46 Hz.
    return fmax * std::pow(fmax / fmin, v - 1.0);
}

double BiquadFrequencyParameter::valueOf(double frequencyHz) const
{
    // Inverse of frequencyOf: 2000 Hz in the default range gives log(100) / log(1000), about
    // 0.667. Zero gives minus infinity, which textToValue turns away.
    return std::log(frequencyHz / fmin) / std::log(fmax / fmin);
}

float BiquadFrequencyParameter::deriveValue(double newValue)
{
    if (fs > 0.0 && std::isfinite(fs))
    {
        const double w = twoPi * frequencyOf(newValue) / fs;
        if (std::isfinite(w))
            w0 = w;
    }
    setBaseValue((float) w0);
    return (float) w0;
}

void BiquadFrequencyParameter::setSampleRate(double rate)
{
    if (! (rate > 0.0 && std::isfinite(rate)))
        return;
    fs = rate;
    deriveValue(getValue());
}

void BiquadFrequencyParameter::setFrequencyRange(double minHz, double maxHz)
{
    fmin = minHz;
    fmax = maxHz;
    // The stored value stays, so the frequency moves: 0.5 is 632.46 Hz in 20 to 20000 but 200 Hz
    // in 20 to 2000.
    deriveValue(getValue());
}

juce::String BiquadFrequencyParameter::valueToText(Parameter*, double v)
{
    return juce::String(frequencyOf(v), 2) + "hz";
}

double BiquadFrequencyParameter::textToValue(Parameter*, const juce::String& text)
{
    const double f = NumberText::readDouble(text.trim());
    const double v = valueOf(f);
    return f > 0.0 && std::isfinite(v) ? v : getValue();
}

void BiquadFrequencyParameter::writeCompactXml(juce::XmlElement& parent, int mode, const juce::String& nameSuffix)
{
    SimpleParameter::writeCompactXml(parent, mode, nameSuffix);
    if (auto* e = findCompactXml(parent, nameSuffix))
    {
        auto* element = const_cast<juce::XmlElement*>(e);
        // The mark tells readCompactXml that the value is in Hz and must be converted with the
        // range then in force.
        element->setAttribute("absolute", 1);
        element->setAttribute("value", getFrequency());
    }
}

void BiquadFrequencyParameter::readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                                              const juce::String& nameSuffix)
{
    auto* found = findCompactXml(element, nameSuffix);
    if (found == nullptr || ! found->getBoolAttribute("absolute"))
    {
        SimpleParameter::readCompactXml(element, mode, history, nameSuffix);
        return;
    }
    if (isLocked())
        return;
    const double v = textToValue(this, juce::String(NumberText::readDoubleAttribute(*found, "value", getFrequency())));
    // While an undo or redo runs, the value is set directly instead of being recorded as another
    // change.
    if (history != nullptr && ! history->isPerformingUndoRedo())
    {
        if (v != getValue())
            recordOpenDragGesture(history);
        history->perform(new UndoableParameterChange(this, v));
    }
    else
        setValue(nullptr, {}, true, v);
}

juce::String BiquadFrequencyParameter::getOwnerName()
{
    auto* o = owner.get();
    return (o != nullptr ? o->getName() : juce::String()) + "-frequency";
}
