#pragma once

#include <JuceHeader.h>

class Parameter;

// The control through which the user edits a parameter. So far it only shows the parameter's text.
class ParameterSlider : public juce::Label
{
public:
    ParameterSlider(Parameter* parameter, const juce::String& nameOverride, bool showValue);
    ~ParameterSlider() override;

    Parameter* getParameter() const;
    // The parameters each gesture walks; so far exactly the primary.
    juce::Array<juce::WeakReference<Parameter>> getParameters() const { return parameters; }
    int getModulationIndex() const { return modulationIndex; }

    // Each bound parameter, last to first, remembers its value as the start of a gesture.
    void snapshotValues();
    // Each bound parameter, first to last, records its change since the snapshot in the open transaction.
    void addHistoryItems();
    // Sets every bound parameter, last to first, under the lock found above, with the history found above.
    void setValueOfAll(double value);
    const juce::String& getNameOverride() const { return nameOverride; }
    bool isShowingValue() const { return showValue; }

private:
    juce::WeakReference<Parameter> primary;
    juce::Array<juce::WeakReference<Parameter>> parameters;
    int modulationIndex = 0;
    juce::String nameOverride;
    bool showValue;
};
