#include "SimpleParameter.h"

#include "NumberText.h"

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
    // Counts come from stored files: one below a step over the whole range (negative, tiny, not finite)
    // would make a single pixel jump past the end of the range, so it is kept but not used.
    const auto usable = [](double count) { return std::isfinite(count) && count >= 1.0; };
    const int flags = modifiers.getRawFlags();
    auto& table = wheel ? wheelSteps : dragSteps;
    if (const double own = table[flags]; usable(own))
        return 1.0 / own;

    double count = 500.0;
    if (wheel)
    {
        count = wheelSteps[0];
        if (! usable(count))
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
        return NumberText::readDouble(text);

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
        // Written back as it was read; a NaN is written as its name.
        if (const double steps = it.getValue(); std::isnan(steps))
            step->setAttribute("value", "nan");
        else
            step->setAttribute("value", steps);
    }
}

void SimpleParameter::readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                                     const juce::String& nameSuffix)
{
    Parameter::readCompactXml(element, mode, history, nameSuffix);
    // The step elements sit beside the parameters' own, so every parameter read from this parent takes them,
    // a locked one too.
    // Every count is kept, so that writing gives back what was read; getStepSize decides what it uses.
    for (auto* step : element.getChildWithTagNameIterator("stepsize"))
        dragSteps.set(step->getIntAttribute("flags", 0), NumberText::readDoubleAttribute(*step, "value", 0.0));
}
