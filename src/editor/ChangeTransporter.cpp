#include "ChangeTransporter.h"

void ChangeTransporter::changeListenerCallback(juce::ChangeBroadcaster*)
{
    sendChangeMessage();
    for (int i = directListeners.size(); --i >= 0;)
        if (auto* listener = directListeners[i])
            listener->changeListenerCallback(this);
}
