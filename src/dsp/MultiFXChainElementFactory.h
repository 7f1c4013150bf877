#pragma once

#include <JuceHeader.h>

#include "PropertySource.h"
#include "XmlAbleFactory.h"
#include "XmlAbleFactoryManager.h"

class MultiFXChainElement;

// The base of element factories. A stored element is matched to the factory that made it by its
// "typename" attribute, which the element writes as its factory's name.
class MultiFXChainElementFactory : public XmlAbleFactoryT<MultiFXChainElement>, public virtual PropertySource
{
public:
    ~MultiFXChainElementFactory() override = default;

    // "typename" equals the factory's name exactly; an absent attribute reads as empty.
    bool canCreate(const juce::XmlElement& xml) override;
    bool isAvailable(bool restricted) override;
    // The lower-cased name when the icon sheet has an icon of that id, else "fx".
    juce::String getIconName() override;
    virtual bool isAllowedInRestrictedChain() { return false; }
    virtual juce::String getDisplayName() { return getName(); }

    juce::String getPropertySectionName() override { return getName(); }
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override { return {}; }
};

// The process-wide registry of element factories (spelled as the rest of the program names it).
class MultiFXChainElemtentManager : public XmlAbleFactoryManagerT<MultiFXChainElement>
{
public:
    ~MultiFXChainElemtentManager() override;

    // Created on first use under a lock; null while it is being created on the same thread.
    static MultiFXChainElemtentManager* getInstance();
    // The current instance without creating one.
    static MultiFXChainElemtentManager* getInstanceWithoutCreating();

private:
    MultiFXChainElemtentManager() = default;
};
