/*
 * Keeps a name with its read-only flag; a rename reports through the virtual nameChanged, while
 * setting the flag sends a change message even when it stays the same.
 */
#include "SimpleNamableObject.h"

void SimpleNamableObject::setName(const juce::String& newName, bool forceNotification)
{
    const bool changed = newName != name;
    name = newName;
    if (changed || forceNotification)
        nameChanged();
}

void SimpleNamableObject::setNameReadOnly(bool shouldBeReadOnly)
{
    nameReadOnly = shouldBeReadOnly;
    sendChangeMessage();
}

void SimpleNamableObject::nameChanged()
{
    sendChangeMessage();
}
