/*
 * Routes every renewal through setId, so listeners hear of it too.
 */
#include "IdObject.h"

void IdObject::setId(const juce::Uuid& newId)
{
    if (newId == id)
        return;
    id = newId;
    sendChangeMessage();
}

void IdObject::renewId()
{
    setId(juce::Uuid());
}
