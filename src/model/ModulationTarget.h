#pragma once

#include <JuceHeader.h>

#include "ModulationInfo.h"
#include "ModulationNode.h"
#include "XmlAble.h"

class ModulationSource;

// The modulation side of every parameter: its mode, its base value (the derived float, read by the
// audio thread and therefore atomic), its "modulations" element and its part of the options menu.
// No source exists in this program, so nothing ever connects and the menu part stays empty.
class ModulationTarget : public ModulationNode, public virtual XmlAble, public ModulationInfo
{
public:
    ModulationTarget();
    ~ModulationTarget() override = default;

    XMLABLE_CLASS_WORD(ModulationTarget)

    // Adds the "modulations" child with one element per connection, last to first.
    void writeToXml(juce::XmlElement& element, int mode) override;
    // Withdraws the connections, keeps a copy of a stored "modulations" child and connects what it can.
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;

    // Whether the list would approve a connection from the source.
    virtual bool acceptsSource(ModulationSource* source);
    // With all: every source accepted (true for none); without: any one of them (false for none).
    virtual bool acceptsSources(const juce::Array<ModulationSource*>& sources, bool all);
    juce::String getName() override { return SimpleNamableObject::getName(); }

    ModulationConnection* connect(ModulationSource* source, int index, ZOLTHistory* history);
    juce::Array<ModulationConnection*> connectSources(const juce::Array<ModulationSource*>& sources, int index,
                                                      ZOLTHistory* history);
    void removeAllConnections(ZOLTHistory* history);

    // The modulation part of the options menu: sources by provider (ids 100 to 999) and new sources
    // by factory (ids from 1000).
    void addModulationMenuItems(juce::PopupMenu& menu, int modulationIndex);
    // Acts only on its own ids, 100 and above.
    void handleModulationMenuResult(int resultId, juce::Component* component, int modulationIndex);

    // True: contributions add to the base value (neutral 0); false: they multiply it (neutral 1).
    void setAdditiveModulation(bool shouldAdd);
    bool isAdditiveModulation() const { return additiveModulation; }
    bool areContributionsAdditive() const { return additiveContributions; }

    float getBaseValue() const { return baseValue.load(std::memory_order_relaxed); }
    float getModulationRangeLow() const { return modulationRangeLow; }
    float getModulationRangeHigh() const { return modulationRangeHigh; }
    float getModulationScale() const { return modulationScale; }
    // Runs a derived value through the value processors, last to first; there are none.
    float processValue(float derived) { return derived; }
    const juce::XmlElement* getPendingModulations() const { return pendingModulations.get(); }

protected:
    void setBaseValue(float v) { baseValue.store(v, std::memory_order_relaxed); }

private:
    void resolvePendingModulations(int mode, ZOLTHistory* history);
    ModulationConnection* findConnection(ModulationSource* source, int index) const;

    std::atomic<float> baseValue { 0.0f };
    float modulationRangeLow = -1.0f;
    float modulationRangeHigh = 1.0f;
    float modulationScale = 1.0f;
    std::unique_ptr<juce::XmlElement> pendingModulations;
    bool additiveModulation = true;
    bool additiveContributions = true;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ModulationTarget)
};
