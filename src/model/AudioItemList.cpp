/*
 * Sets mute or solo on the list's audio items through one shared loop, from last to first.
 */
#include "AudioItemList.h"

#include "AudioItem.h"

template <typename Setter>
void AudioItemList::forEachAudioItem(Setter setter)
{
    for (int i = size(); --i >= 0;)
        if (auto* item = dynamic_cast<AudioItem*>(getItem(i)))
            setter(*item);
}

void AudioItemList::setAllMuted(bool shouldBeMuted)
{
    forEachAudioItem([shouldBeMuted](AudioItem& item) { item.setMuted(shouldBeMuted); });
}

void AudioItemList::setAllSoloed(bool shouldBeSoloed)
{
    forEachAudioItem([shouldBeSoloed](AudioItem& item) { item.setSoloed(shouldBeSoloed); });
}
