#pragma once

#include <JuceHeader.h>

#include "ModulationList.h"

class ModulationSourceProvider;
class XmlAbleFactory;

// Where a target finds the modulation world: the list of connections, the source providers and the
// factories of new sources. In this program all three stay empty.
class ModulationInfo : public virtual juce::ChangeListener
{
public:
    ModulationInfo() = default;
    ~ModulationInfo() override;

    void changeListenerCallback(juce::ChangeBroadcaster*) override {}

    // Takes the other's list (and listens to it), appends its providers and factories, then hands the
    // info on.
    virtual void addModulationInfo(ModulationInfo* other);
    // Stops listening to the list, drops it, and removes the other's providers and factories.
    virtual void removeModulationInfo(ModulationInfo* other);
    virtual void setModulationInfo(ModulationInfo* other);
    virtual void propagateModulationInfo(ModulationInfo*) {}

    ModulationList* getModulationList() const { return modulationList.get(); }
    const juce::Array<ModulationSourceProvider*>& getSourceProviders() const { return sourceProviders; }
    const juce::Array<XmlAbleFactory*>& getSourceFactories() const { return sourceFactories; }

protected:
    juce::WeakReference<ModulationList> modulationList;
    juce::Array<ModulationSourceProvider*> sourceProviders;
    juce::Array<XmlAbleFactory*> sourceFactories;

private:
    JUCE_DECLARE_NON_COPYABLE(ModulationInfo)
};
