#include "ParameterSlider.h"

#include "LockSource.h"
#include "Parameter.h"
#include "ZOLTHistory.h"

ParameterSlider::ParameterSlider(Parameter* parameter, const juce::String& nameOverrideToUse, bool shouldShowValue)
    : primary(parameter), nameOverride(nameOverrideToUse), showValue(shouldShowValue)
{
    if (parameter != nullptr)
    {
        parameters.add(parameter);
        setText(parameter->getText(), juce::dontSendNotification);
    }
}

ParameterSlider::~ParameterSlider() = default;

Parameter* ParameterSlider::getParameter() const
{
    return primary.get();
}

void ParameterSlider::snapshotValues()
{
    for (int i = parameters.size(); --i >= 0;)
        if (auto* p = parameters.getReference(i).get())
            p->snapshotNormalisedValue();
}

void ParameterSlider::addHistoryItems()
{
    auto* history = ZOLTHistory::findFor(this);
    for (auto& ref : parameters)
        if (auto* p = ref.get())
            p->addHistoryItem(history, {});
}

void ParameterSlider::setValueOfAll(double value)
{
    auto* history = ZOLTHistory::findFor(this);
    for (int i = parameters.size(); --i >= 0;)
        if (auto* p = parameters.getReference(i).get())
        {
            const juce::ScopedLock sl(LockSource::findLockFor(this));
            p->setValue(history, {}, true, value);
        }
}
