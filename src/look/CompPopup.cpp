/*
 * Runs the pop-up's life from show through fading to release. show stores content and target, then
 * place positions the window and starts the fade-in; hide goes through the timer or straight to
 * hideNow, and the animator's change message finally makes the window invisible. closeNow cuts all
 * of this short. targetAlpha records which way the last fade was headed, so that place and hideNow
 * don't restart a fade already under way. The pop-up listens to both target and content, and each
 * is unhooked before it is replaced.
 */
#include "CompPopup.h"

#include "ZOLTHistory.h"

namespace
{
constexpr float shownAlpha = 0.7f;
constexpr int fadeMilliseconds = 500;
constexpr int hideAfterLeavingMilliseconds = 1000;

juce::ComponentAnimator& animator()
{
    return juce::Desktop::getInstance().getAnimator();
}
}

JUCE_IMPLEMENT_SINGLETON(CompPopup)

CompPopup::CompPopup()
{
    setAlpha(0.0f);
    setInterceptsMouseClicks(false, false);
    setAlwaysOnTop(true);
}

CompPopup::~CompPopup()
{
    // Without this, getInstanceWithoutCreating would go on returning the deleted pop-up.
    clearSingletonInstance();
    stopTimer();
    animator().removeChangeListener(this);
    releaseTarget();
    releaseContent();
}

void CompPopup::show(juce::Component* content, juce::Component* target)
{
    auto* popup = getInstance();
    if (content != nullptr)
        popup->setContent(content);
    if (target != nullptr)
        popup->setTarget(target);
    popup->place();
}

void CompPopup::hide(int delayMilliseconds)
{
    auto* popup = getInstanceWithoutCreating();
    if (popup == nullptr)
        return;
    if (delayMilliseconds != 0)
        popup->startTimer(delayMilliseconds);
    else
        popup->hideNow();
}

void CompPopup::cancelHide()
{
    if (auto* popup = getInstanceWithoutCreating())
        popup->stopTimer();
}

void CompPopup::dismiss()
{
    if (auto* popup = getInstanceWithoutCreating())
        popup->closeNow();
}

void CompPopup::setContent(juce::Component* newContent)
{
    // Showing the same content again must not reach releaseContent, which would have it deleted
    // while it is still in use.
    if (newContent == getContent())
        return;
    // The old content has to leave first: getContent takes child 0 as the content, and the new one
    // must land there.
    releaseContent();
    addAndMakeVisible(newContent);
    newContent->addComponentListener(this);
}

void CompPopup::setTarget(juce::Component* newTarget)
{
    releaseTarget();
    target = newTarget;
    newTarget->addComponentListener(this);
}

void CompPopup::releaseTarget()
{
    if (target != nullptr)
        target->removeComponentListener(this);
    target = nullptr;
}

void CompPopup::releaseContent()
{
    auto* content = getContent();
    if (content == nullptr)
        return;
    content->removeComponentListener(this);
    content->removeMouseListener(this);
    // Detaching at once makes getContent return null or the next content, although the deletion
    // comes later.
    removeChildComponent(content);
    // Deleted from the message loop, never here: this call may come from the content's own callback.
    std::shared_ptr<juce::Component> retired(content);
    // The lambda holds the last reference, so the content is deleted when the message loop
    // disposes of the lambda.
    juce::MessageManager::callAsync([retired] {});
}

void CompPopup::place()
{
    auto* content = getContent();
    if (target == nullptr || content == nullptr)
        return;

    // Screen coordinates, because the pop-up is a desktop window. A target at x 200, 100 wide,
    // with content 60 wide puts the pop-up at x 220; content 140 wide puts it at 180.
    const auto targetPosition = target->getScreenPosition();
    const juce::Rectangle<int> bounds(targetPosition.x + (target->getWidth() - content->getWidth()) / 2,
                                      targetPosition.y + target->getHeight(), content->getWidth(),
                                      content->getHeight());
    // A fully faded pop-up jumps to its new place; one still showing is moved there by the
    // animation below.
    if (getAlpha() == 0.0f)
        setBounds(bounds);

    setFocusContainerType(FocusContainerType::focusContainer);
    addToDesktop(juce::ComponentPeer::windowIsTemporary);
    // Being always on top orders the pop-up only when it is brought to the front. A window opened after it
    // (the editor's window made again, a dialog) is otherwise taken as lying over it, and the pop-up's own
    // presses and drags go to that window. Without the keyboard focus, which stays in the editor.
    toFront(false);
    setInterceptsMouseClicks(true, true);
    stopTimer();
    // Listening to nested children too lets mouseEnter and mouseExit work while the mouse is over
    // controls inside the content.
    content->addMouseListener(this, true);

    if (animator().getComponentDestination(this) == bounds && targetAlpha != 0.0f)
    {
        // Already fading in there: carry on towards the shown alpha from where the fade is.
        if (isVisible())
            animator().animateComponent(this, bounds, targetAlpha, fadeMilliseconds, false, 1.0, 1.0);
        return;
    }
    // No setVisible call is needed: the animator makes the component visible when it animates it
    // without a proxy.
    targetAlpha = shownAlpha;
    animator().animateComponent(this, bounds, shownAlpha, fadeMilliseconds, false, 1.0, 1.0);
}

void CompPopup::hideNow()
{
    setFocusContainerType(FocusContainerType::none);
    // From here on the mouse passes through, so mouseEnter can't interrupt a fade-out; only
    // another place brings the pop-up back.
    setInterceptsMouseClicks(false, false);
    // Covers a pop-up that is already fading out, hidden or never shown.
    if (targetAlpha == 0.0f)
        return;
    targetAlpha = 0.0f;
    animator().animateComponent(this, getBounds(), 0.0f, fadeMilliseconds, false, 1.0, 1.0);
    animator().addChangeListener(this);
}

void CompPopup::closeNow()
{
    stopTimer();
    // The false leaves the pop-up where it is instead of jumping to the end of the animation.
    animator().cancelAnimation(this, false);
    animator().removeChangeListener(this);
    targetAlpha = 0.0f;
    setAlpha(0.0f);
    setVisible(false);
    setFocusContainerType(FocusContainerType::none);
    setInterceptsMouseClicks(false, false);
    releaseTarget();
    releaseContent();
}

void CompPopup::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

void CompPopup::mouseEnter(const juce::MouseEvent&)
{
    // Moving from one control to another gives an exit and then an enter, so the countdown that
    // mouseExit began is called off here.
    stopTimer();
}

void CompPopup::mouseExit(const juce::MouseEvent&)
{
    startTimer(hideAfterLeavingMilliseconds);
}

void CompPopup::timerCallback()
{
    hideNow();
    // A juce::Timer repeats until stopped; this makes the delay a single shot.
    stopTimer();
}

void CompPopup::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // The animator also reports the start of a fade: only its end decides.
    if (animator().isAnimating(this))
        return;
    // If the pop-up was shown again during its fade-out, the alpha ends at 0.7 and it stays
    // visible.
    if (getAlpha() == 0.0f)
        setVisible(false);
    animator().removeChangeListener(this);
}

void CompPopup::componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized)
{
    if (&component == getContent() && wasResized)
        setSize(component.getWidth(), component.getHeight());
    // The visibility test keeps a moving target from bringing back a hidden pop-up.
    if (&component == target.getComponent() && wasMoved && isVisible())
        place();
}

void CompPopup::componentBeingDeleted(juce::Component& component)
{
    if (&component == target.getComponent())
        closeNow();
}

juce::CriticalSection& CompPopup::getLock()
{
    return LockSource::findLockFor(target.getComponent());
}

ZOLTHistory* CompPopup::getHistory()
{
    return ZOLTHistory::findFor(target.getComponent());
}
