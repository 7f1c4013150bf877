/*
 * Holds one pending help target as a weak reference and shows it on a single timer tick. Each
 * request clears the other kind of target and restarts the delay, so text and component help never
 * compete. The static functions reach a renderer through the component's parents and do nothing
 * when there is none.
 */
#include "HelpRenderer.h"

#include "ComponentLookup.h"

void HelpRenderer::timerCallback()
{
    if (auto* c = pendingComponent.get())
        showHelpText(c);
    if (auto* s = pendingSource.get())
        showHelpComponent(s);
    pendingComponent = nullptr;
    pendingSource = nullptr;
    // A JUCE timer repeats until stopped; this makes it one tick per request.
    stopTimer();
}

void HelpRenderer::requestHelp(juce::Component* component)
{
    pendingSource = nullptr;
    pendingComponent = component;
    restartOrStop(component != nullptr);
}

void HelpRenderer::requestHelp(HelpCompSource* source)
{
    pendingComponent = nullptr;
    pendingSource = source;
    restartOrStop(source != nullptr);
}

void HelpRenderer::restartOrStop(bool hasRequest)
{
    if (hasRequest)
        startTimer(getHelpDelay());
    else
        stopTimer();
}

void HelpRenderer::requestHelpFor(HelpCompSource* source, juce::Component* component, bool delayed)
{
    if (auto* renderer = ComponentLookup::findAbove<HelpRenderer>(component))
    {
        if (delayed)
            renderer->requestHelp(source);
        else
            renderer->showHelpComponent(source);
    }
}

void HelpRenderer::showHelpEditorFor(juce::Component* component)
{
    if (auto* renderer = ComponentLookup::findAbove<HelpRenderer>(component))
        renderer->showHelpEditor();
}
