#pragma once

#include <JuceHeader.h>

class Parameter;

// Records a parameter change that has already happened, in normalised values: the first perform does
// nothing, later ones redo it.
class ParameterChangeHistoryItem : public juce::UndoableAction
{
public:
    ParameterChangeHistoryItem(Parameter* parameter, double newNormalised);
    ~ParameterChangeHistoryItem() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    double oldNormalised;
    double newNormalised;
    juce::WeakReference<Parameter> parameter;
    bool firstPerform = true;
};
