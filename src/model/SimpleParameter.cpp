#include "SimpleParameter.h"

#include <cmath>

SimpleParameter::SimpleParameter(const juce::String& parameterName, double min, double max, double def)
    : Parameter(parameterName), defaultValue(def), minimum(min), maximum(max)
{
    setTextReader(this);
    setValue(nullptr, {}, true, getDefault());
}

juce::String SimpleParameter::getIconName()
{
    if (iconName.isNotEmpty())
        return iconName;
    return Parameter::getIconName();
}

float SimpleParameter::deriveValue(double newValue)
{
    if (integerValued)
    {
        newValue = std::nearbyint(newValue);
        storeValue(newValue);
    }
    return Parameter::deriveValue(newValue);
}

double SimpleParameter::getStepSize(const juce::ModifierKeys& modifiers, bool wheel)
{
    const int flags = modifiers.getRawFlags();
    auto& table = wheel ? wheelSteps : dragSteps;
    if (const double own = table[flags]; own != 0.0)
        return 1.0 / own;

    double count = 500.0;
    if (wheel)
    {
        count = wheelSteps[0];
        if (count == 0.0)
        {
            count = getRangeLength();
            if (count <= 2.0)
                count *= 100.0;
        }
    }

    constexpr int fineModifiers = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier
                                | juce::ModifierKeys::altModifier | juce::ModifierKeys::commandModifier;
    if ((flags & fineModifiers) != 0)
        count *= 10.0;
    return 1.0 / count;
}

double SimpleParameter::textToValue(Parameter* parameter, const juce::String& text)
{
    auto* p = parameter != nullptr ? parameter : this;
    if (p->getNumOptions() == 0)
        return text.getDoubleValue();

    const auto& opts = p->getOptions();
    for (int i = opts.size(); --i >= 0;)
        if (opts[i]->getName().equalsIgnoreCase(text))
            return opts[i]->getValue();
    return p->getValue();
}

void SimpleParameter::setWheelStep(int modifierFlags, double steps)
{
    wheelSteps.set(modifierFlags, steps);
}

void SimpleParameter::writeCompactXml(juce::XmlElement& parent, int mode, const juce::String& nameSuffix)
{
    Parameter::writeCompactXml(parent, mode, nameSuffix);
    for (juce::HashMap<int, double>::Iterator it(dragSteps); it.next();)
    {
        auto* step = parent.createNewChildElement("stepsize");
        step->setAttribute("flags", it.getKey());
        step->setAttribute("value", it.getValue());
    }
}

void SimpleParameter::readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                                     const juce::String& nameSuffix)
{
    Parameter::readCompactXml(element, mode, history, nameSuffix);
    // The step elements sit beside the parameters' own, so every parameter read from this parent takes them,
    // a locked one too.
    for (auto* step : element.getChildWithTagNameIterator("stepsize"))
    {
        const double steps = step->getDoubleAttribute("value", 0.0);
        if (std::isfinite(steps))
            dragSteps.set(step->getIntAttribute("flags", 0), steps);
    }
}
