#pragma once

#include <JuceHeader.h>

// An identity that survives saving and loading, so that links between stored objects can be restored.
// The broadcaster is a virtual base: an object that is also named or listed has a single broadcaster.
class IdObject : public virtual juce::ChangeBroadcaster
{
public:
    IdObject() = default;
    ~IdObject() override = default;

    juce::Uuid getId() const { return id; }
    // Lower-case hexadecimal digits without separators, the stored form.
    juce::String getIdText() const { return id.toString(); }

    // A change message only when the identity really changes.
    void setId(const juce::Uuid& newId);
    // A fresh random identity, for copies of an object.
    void renewId();

private:
    juce::Uuid id;
};
