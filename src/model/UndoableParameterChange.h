#pragma once

#include <JuceHeader.h>

class Parameter;

// Sets an absolute parameter value when performed, and the value before it when undone.
class UndoableParameterChange : public juce::UndoableAction
{
public:
    UndoableParameterChange(Parameter* parameter, double newValue);
    ~UndoableParameterChange() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    bool setTo(double v);

    double oldValue;
    double newValue;
    juce::WeakReference<Parameter> parameter;
};
