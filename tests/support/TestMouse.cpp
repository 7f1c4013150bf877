#include "TestMouse.h"

void TestMouse::moveTo(juce::Component& component, juce::Point<int> position)
{
    send(component, position, {});
}

void TestMouse::click(juce::Component& component, juce::Point<int> position)
{
    send(component, position, {});
    send(component, position, juce::ModifierKeys::leftButtonModifier);
    send(component, position, {});
}

void TestMouse::press(juce::Component& component, juce::Point<int> position)
{
    send(component, position, {});
    send(component, position, juce::ModifierKeys::leftButtonModifier);
}

void TestMouse::dragTo(juce::Component& component, juce::Point<int> position)
{
    send(component, position, juce::ModifierKeys::leftButtonModifier);
}

void TestMouse::release(juce::Component& component, juce::Point<int> position)
{
    send(component, position, juce::ModifierKeys::leftButtonModifier);
    send(component, position, {});
}

void TestMouse::send(juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return;
    const auto inPeer = peer->getComponent().getLocalPoint(&component, position).toFloat();
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withoutMouseButtons().withFlags(
        buttons.getRawFlags());
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, inPeer, juce::ModifierKeys::currentModifiers,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           juce::Time::currentTimeMillis());
}
