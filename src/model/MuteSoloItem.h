#pragma once

#include <JuceHeader.h>

#include "MuteSoloSet.h"
#include "XmlAble.h"

// A stored object with a mute and a solo state, stored as "muted" and "soloed".
class MuteSoloItem : public virtual XmlAble, public virtual juce::ChangeBroadcaster
{
public:
    ~MuteSoloItem() override;

    virtual bool canMuteSolo() { return true; }
    virtual void muteSoloHook() {}

    XMLABLE_CLASS_WORD(MuteSoloItem)
    void writeToXml(juce::XmlElement& element, int mode) override;
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;

    bool isMuted() const { return muted; }
    void setMuted(bool shouldBeMuted);
    bool isSoloed() const { return soloed; }
    // Soloing in an exclusive set first takes the solo from every item of the set.
    void setSoloed(bool shouldBeSoloed);
    void setMuteSoloSet(MuteSoloSet* set);

private:
    void tellSet();

    bool muted = false;
    bool soloed = false;
    juce::WeakReference<MuteSoloSet> muteSoloSet;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MuteSoloItem)
};
