#pragma once

#include <JuceHeader.h>

#include "NamableObject.h"

// The naming nearly every class uses: a stored name and a read-only flag.
class SimpleNamableObject : public virtual NamableObject
{
public:
    // Renames; nameChanged runs when the name differs or when forced.
    virtual void setName(const juce::String& newName, bool forceNotification);
    void setName(const juce::String& newName) override { setName(newName, false); }
    juce::String getName() override { return name; }
    virtual void setNameReadOnly(bool shouldBeReadOnly);
    bool isNameReadOnly() override { return nameReadOnly; }
    // Sends a change message; subclasses react to renaming here.
    virtual void nameChanged();
    ~SimpleNamableObject() override = default;

private:
    bool nameReadOnly = false;
    juce::String name;
};
