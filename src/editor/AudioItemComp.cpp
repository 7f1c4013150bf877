#include "AudioItemComp.h"

#include "AudioItem.h"

AudioItemComp::AudioItemComp(AudioItem* item) : audioItem(item)
{
    // A click on the row selects its item's context editor; the row arriving in the editor joins its scene.
    if (item != nullptr)
        item->listenTo(*this);
}

AudioItemComp::~AudioItemComp()
{
    if (auto* item = audioItem.get())
        item->stopListeningTo(*this);
}

AudioItem* AudioItemComp::getAudioItem() const
{
    return audioItem.get();
}
