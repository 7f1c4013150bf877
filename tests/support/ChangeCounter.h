#pragma once

#include <JuceHeader.h>

// Counts the change messages of one broadcaster; delivers pending ones synchronously on demand.
class ChangeCounter : public juce::ChangeListener
{
public:
    explicit ChangeCounter(juce::ChangeBroadcaster& b) : broadcaster(b) { broadcaster.addChangeListener(this); }
    ~ChangeCounter() override { broadcaster.removeChangeListener(this); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }

    // Delivers what is pending and answers the count so far.
    int deliver()
    {
        broadcaster.dispatchPendingMessages();
        return count;
    }
    void reset()
    {
        broadcaster.dispatchPendingMessages();
        count = 0;
    }

private:
    juce::ChangeBroadcaster& broadcaster;
    int count = 0;
};
