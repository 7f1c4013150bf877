#pragma once

#include <JuceHeader.h>

class MuteSoloItem;

// A group of mute/solo items, told whenever one joins, leaves or changes its state.
class MuteSoloSet
{
public:
    virtual ~MuteSoloSet() = default;
    virtual void itemsChanged() {}

    bool isExclusiveSolo() const { return exclusiveSolo; }
    void setExclusiveSolo(bool shouldBeExclusive) { exclusiveSolo = shouldBeExclusive; }
    juce::Array<MuteSoloItem*>& getItems() { return items; }

private:
    bool exclusiveSolo = false;
    juce::Array<MuteSoloItem*> items;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MuteSoloSet)
};
