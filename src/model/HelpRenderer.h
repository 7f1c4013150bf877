#pragma once

#include <JuceHeader.h>

#include "HelpCompSource.h"

// Shows help once the mouse has rested for the help delay. At most one request is pending; a new one
// replaces it and restarts the delay, and a request whose target is deleted meanwhile shows nothing.
class HelpRenderer : public juce::Timer
{
public:
    ~HelpRenderer() override = default;

    void timerCallback() override;
    virtual void showHelpComponent(HelpCompSource*) {}
    virtual void showHelpText(juce::Component*) {}
    virtual void showHelpEditor() {}
    // In milliseconds.
    virtual int getHelpDelay() { return 500; }

    // The help text of a component, after the delay; null cancels.
    void requestHelp(juce::Component* component);
    // The help component of a source, after the delay; null cancels.
    void requestHelp(HelpCompSource* source);

    // On the first help renderer above the component: the source's help, delayed or at once.
    static void requestHelpFor(HelpCompSource* source, juce::Component* component, bool delayed);
    static void showHelpEditorFor(juce::Component* component);

private:
    void restartOrStop(bool hasRequest);

    juce::WeakReference<HelpCompSource> pendingSource;
    juce::WeakReference<juce::Component> pendingComponent;
};
