#pragma once

#include <JuceHeader.h>

#include "IconSource.h"
#include "IdObject.h"
#include "SimpleNamableObject.h"

class ModulationConnection;

// Base of everything that takes part in modulation: its connections (none in this program), the
// per-sample buffer that the element's modulated path fills, and its flags.
class ModulationNode : public virtual IconSource,
                       public virtual SimpleNamableObject,
                       public virtual IdObject,
                       public virtual juce::ChangeBroadcaster
{
public:
    ModulationNode() = default;
    ~ModulationNode() override = default;

    // The owner's name, or the node's own without an owner.
    virtual juce::String getOwnerName();
    virtual void setSampleRate(double) {}
    virtual bool isModulationTarget() { return modulationTarget; }
    virtual bool isRestricted() { return restricted; }

    juce::Array<ModulationConnection*> getConnections() const { return connections; }
    void setRestricted(bool shouldBeRestricted);
    void setConnectionsHighlighted(bool shouldBeHighlighted);
    bool hasHighlightedConnection() const;

    void setOwner(NamableObject* newOwner) { owner = newOwner; }

    // A bipolar value bar is drawn from a centre instead of from the start of the range.
    bool isBipolar() const { return bipolar; }

    // The per-sample buffer: grows to hold at least the count (never shrinks) and then holds that count.
    void setNumModulationSamples(int numSamples);
    int getNumModulationSamples() const { return numModulationSamples; }
    float* getModulationSamples() { return modulationSamples.get(); }

protected:
    bool bipolar = false;
    float lastIndexWritten = -1.0f;
    int numModulationSamples = 0;
    int modulationCapacity = 0;
    juce::HeapBlock<float> modulationSamples;
    juce::WeakReference<NamableObject> owner;
    juce::CriticalSection lock;
    juce::Array<ModulationConnection*> connections;
    bool restricted = false;
    bool modulationTarget = false;

private:
    JUCE_DECLARE_NON_COPYABLE(ModulationNode)
};
