#pragma once

#include <JuceHeader.h>

#include "List.h"

class AudioItem;

// A list of audio items with a minimum size. No list of this kind is made yet; items only recognise one.
class AudioItemList : public virtual List
{
public:
    ~AudioItemList() override = default;

    // The item rows allow removing only while the list holds more items than this.
    virtual int getMinimumSize() { return 0; }
    void setAllMuted(bool shouldBeMuted);
    void setAllSoloed(bool shouldBeSoloed);
    // A new item made from a stored element and put at the index; null when none could be made.
    virtual AudioItem* createItem(const juce::XmlElement& element, int index, int flags) = 0;

private:
    template <typename Setter>
    void forEachAudioItem(Setter setter);
};
