#pragma once

#include <JuceHeader.h>

class AudioItem;

// The row that shows an audio item in a list. So far it only keeps its item.
class AudioItemComp : public juce::Component
{
public:
    explicit AudioItemComp(AudioItem* item);
    ~AudioItemComp() override;

    AudioItem* getAudioItem() const;

private:
    juce::WeakReference<AudioItem> audioItem;
};
