#pragma once

#include <JuceHeader.h>

#include "HistorySource.h"
#include "LockSource.h"
#include "PimseyLook.h"

// The one floating pop-up of the program: a borderless desktop window that shows a single content component
// centred under a target component, fades in, and fades out a second after the mouse has left it. The content
// is owned by the pop-up; controls inside it find the lock and the undo history above the target, since the
// pop-up sits outside the editor's component tree.
class CompPopup : private PimseyLookDesktopFirst,
                  public juce::DeletedAtShutdown,
                  public juce::Component,
                  public juce::Timer,
                  public juce::ChangeListener,
                  public juce::ComponentListener,
                  public LockSource,
                  public HistorySource
{
public:
    CompPopup();
    ~CompPopup() override;

    JUCE_DECLARE_SINGLETON(CompPopup, false)

    // On the instance (made when needed): a given content replaces the previous one, a given target replaces
    // the previous target; then the pop-up places itself under the target and fades in. Without a live
    // target or a content nothing is shown.
    static void show(juce::Component* content, juce::Component* target);
    // Fades out after `delayMilliseconds`, at once for 0; nothing when there is no pop-up.
    static void hide(int delayMilliseconds);
    // Stops a pending hide (a text editor in the content keeps the pop-up open while the user types).
    static void cancelHide();
    // Closes at once, without a fade, and lets the content go; also what a deleted target does. The editor
    // calls it when it goes, so that no content outlives the controls it serves.
    static void dismiss();

    void place();
    void hideNow();

    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void timerCallback() override;
    // From the desktop animator: hides the pop-up once a fade to alpha 0 has ended.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted(juce::Component& component) override;

    juce::CriticalSection& getLock() override;
    ZOLTHistory* getHistory() override;

private:
    juce::Component* getContent() const { return getChildComponent(0); }
    void setContent(juce::Component* newContent);
    void setTarget(juce::Component* newTarget);
    void releaseTarget();
    void releaseContent();
    void closeNow();

    float targetAlpha = 0.0f;
    juce::Component::SafePointer<juce::Component> target;

    JUCE_DECLARE_NON_COPYABLE(CompPopup)
};
