/*
 * Plays mouse gestures as sequences of events sent to the peer of the component's window. Each
 * event states the position and the buttons that are down, and JUCE works out moves, presses,
 * drags and releases from the change since the previous one. A component without a peer gets
 * nothing.
 */
#include "TestMouse.h"

void TestMouse::moveTo(juce::Component& component, juce::Point<int> position)
{
    send(component, position, {});
}

void TestMouse::click(juce::Component& component, juce::Point<int> position)
{
    // Arrives with no button down, so the next event is a press at this spot and not a drag
    // towards it.
    send(component, position, {});
    send(component, position, juce::ModifierKeys::leftButtonModifier);
    send(component, position, {});
}

void TestMouse::doubleClick(juce::Component& component, juce::Point<int> position)
{
    click(component, position);
    send(component, position, juce::ModifierKeys::leftButtonModifier);
    send(component, position, {});
}

void TestMouse::press(juce::Component& component, juce::Point<int> position, juce::ModifierKeys button)
{
    send(component, position, {});
    send(component, position, button);
}

void TestMouse::dragTo(juce::Component& component, juce::Point<int> position, juce::ModifierKeys button)
{
    // Continues a drag only if `button` is the one given to press.
    send(component, position, button);
}

void TestMouse::release(juce::Component& component, juce::Point<int> position, juce::ModifierKeys button)
{
    // The button is still down here, so the drag reaches the final position before the next event
    // lets go.
    send(component, position, button);
    send(component, position, {});
}

void TestMouse::wheel(juce::Component& component, juce::Point<int> position, float deltaY, float deltaX)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return;
    const auto inPeer = peer->getComponent().getLocalPoint(&component, position).toFloat();
    juce::MouseWheelDetails details;
    details.deltaX = deltaX;
    details.deltaY = deltaY;
    details.isReversed = false;
    details.isSmooth = false;
    details.isInertial = false;
    peer->handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse, inPeer, juce::Time::currentTimeMillis(),
                           details);
}

void TestMouse::send(juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return;
    // The peer expects coordinates relative to its own top component.
    const auto inPeer = peer->getComponent().getLocalPoint(&component, position).toFloat();
    // Only the button flags are replaced: Ctrl held through TestKeyboard::hold stays set and goes
    // along with the event.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withoutMouseButtons().withFlags(
        buttons.getRawFlags());
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, inPeer, juce::ModifierKeys::currentModifiers,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           juce::Time::currentTimeMillis());
}
