#pragma once

#include <JuceHeader.h>

#include "NamedObject.h"

// A named object that can take a new name, also from a label the user edits.
class NamableObject : public juce::Label::Listener, public virtual NamedObject
{
public:
    ~NamableObject() override = default;

    void labelTextChanged(juce::Label* label) override;
    virtual void setName(const juce::String& newName) = 0;
    virtual bool isNameReadOnly() { return false; }

    bool isNameEditRequested() const { return nameEditRequested; }
    void clearNameEditRequest() { nameEditRequested = false; }

protected:
    // An owner that wants the user to type a name at once sets this before the label is shown.
    bool nameEditRequested = false;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(NamableObject)
};
