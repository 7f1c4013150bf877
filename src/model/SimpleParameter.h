#pragma once

#include <JuceHeader.h>

#include "Parameter.h"

// The concrete parameter with a stored range and default; every kind derives from it. It reads its own text.
class SimpleParameter : public Parameter, public virtual ParameterTextReader
{
public:
    SimpleParameter(const juce::String& parameterName, double minimum, double maximum, double defaultValue);
    ~SimpleParameter() override = default;

    // The own icon first, then that of the current option.
    juce::String getIconName() override;
    double getMinimum() override { return minimum; }
    double getMaximum() override { return maximum; }
    double getDefault() override { return defaultValue; }
    // Integer-valued parameters round the stored value before deriving.
    float deriveValue(double newValue) override;
    std::unique_ptr<juce::Component> createExtraEditor() override { return nullptr; }
    double getStepSize(const juce::ModifierKeys& modifiers, bool wheel) override;

    // Adds the drag step table after the compact element, to the same parent.
    void writeCompactXml(juce::XmlElement& parent, int mode, const juce::String& nameSuffix) override;
    // Also takes every "stepsize" element of the given element into the drag step table.
    void readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                        const juce::String& nameSuffix) override;

    // Without options the text's leading number; with options the value of the last option of that name.
    double textToValue(Parameter* parameter, const juce::String& text) override;
    // The count of wheel steps over the whole range for exactly these modifier flags.
    virtual void setWheelStep(int modifierFlags, double steps);

    // New bounds, without clamping the value and without a change message.
    void setMinimum(double v) { minimum = v; }
    void setMaximum(double v) { maximum = v; }

protected:
    // Counts of steps over the whole range, keyed by the raw modifier-key flags.
    juce::HashMap<int, double> dragSteps { 101 };
    juce::HashMap<int, double> wheelSteps { 101 };
    bool integerValued = false;

private:
    double defaultValue;
    double minimum;
    double maximum;

    JUCE_DECLARE_WEAK_REFERENCEABLE(SimpleParameter)
};
