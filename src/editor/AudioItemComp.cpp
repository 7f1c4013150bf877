#include "AudioItemComp.h"

#include "AudioItem.h"

AudioItemComp::AudioItemComp(AudioItem* item) : audioItem(item) {}

AudioItemComp::~AudioItemComp() = default;

AudioItem* AudioItemComp::getAudioItem() const
{
    return audioItem.get();
}
