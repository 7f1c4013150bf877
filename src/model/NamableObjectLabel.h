#pragma once

#include <JuceHeader.h>

#include "NamableObject.h"

// Shows an object's name and lets the user rename it by double click.
// Edits reach the object through the weak reference only, so the label may outlive its object safely.
class NamableObjectLabel : public juce::Label, public juce::ChangeListener
{
public:
    explicit NamableObjectLabel(NamableObject* objectToShow);
    ~NamableObjectLabel() override;

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void visibilityChanged() override;

    NamableObject* getObject() const { return object.get(); }

protected:
    void textWasEdited() override;

private:
    juce::WeakReference<NamableObject> object;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(NamableObjectLabel)
};
