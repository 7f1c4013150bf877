#pragma once

#include <JuceHeader.h>

#include "ModulationNode.h"
#include "XmlAble.h"

// The modulation side of every parameter. No source is ever connected, so the modulated value is the
// base value; the base value is read by the audio thread and therefore atomic.
class ModulationTarget : public ModulationNode, public virtual XmlAble
{
public:
    ~ModulationTarget() override = default;

    XMLABLE_CLASS_WORD(ModulationTarget)

    // Adds the "modulations" child, empty since there are no connections.
    void writeToXml(juce::XmlElement& element, int mode) override;
    // Keeps a copy of a stored "modulations" child; there is no source to connect it to.
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;

    float getBaseValue() const { return baseValue.load(std::memory_order_relaxed); }
    // Runs a derived value through the value processors, last to first; there are none.
    float processValue(float derived) { return derived; }
    const juce::XmlElement* getPendingModulations() const { return pendingModulations.get(); }

protected:
    void setBaseValue(float v) { baseValue.store(v, std::memory_order_relaxed); }

private:
    std::atomic<float> baseValue { 0.0f };
    std::unique_ptr<juce::XmlElement> pendingModulations;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ModulationTarget)
};
