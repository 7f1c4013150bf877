/*
 * Switches a parameter between two values fixed at construction, so the action must be created
 * before the parameter changes.
 */
#include "UndoableParameterChange.h"

#include "Parameter.h"

UndoableParameterChange::UndoableParameterChange(Parameter* p, double v)
    : oldValue(p != nullptr ? p->getValue() : 0.0), newValue(v), parameter(p)
{
}

UndoableParameterChange::~UndoableParameterChange() = default;

bool UndoableParameterChange::perform()
{
    return setTo(newValue);
}

bool UndoableParameterChange::undo()
{
    return setTo(oldValue);
}

bool UndoableParameterChange::setTo(double v)
{
    auto* p = parameter.get();
    // The weak reference turns null once the parameter is deleted; false then reports the step as
    // failed.
    if (p == nullptr)
        return false;
    p->setValue(nullptr, {}, true, v);
    return true;
}
