#pragma once

#include <JuceHeader.h>

// Relays the change messages it hears: it sends its own (asynchronous) change message, then tells its
// direct listeners at once, last to first, with itself as the source.
class ChangeTransporter : public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    ~ChangeTransporter() override = default;

    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    // Not owned; a listener added twice is called once.
    void addDirectListener(juce::ChangeListener* listener) { directListeners.addIfNotAlreadyThere(listener); }
    void removeDirectListener(juce::ChangeListener* listener) { directListeners.removeAllInstancesOf(listener); }

private:
    juce::Array<juce::ChangeListener*> directListeners;
};
