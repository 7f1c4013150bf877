#pragma once

#include <JuceHeader.h>

// Mouse input as the operating system delivers it: through the peer of the window that holds the component,
// so that JUCE itself finds the component under the mouse and sends enter, exit, down, drag, up, double
// clicks and wheel moves. Keyboard modifiers held with TestKeyboard::hold stay held during these events.
class TestMouse
{
public:
    // Moves the mouse to a point given in the component's own coordinates (no button held). JUCE reports the
    // first event over a component as an enter only; a move needs a second, different point.
    static void moveTo(juce::Component& component, juce::Point<int> position);
    // Presses and releases the left button there.
    static void click(juce::Component& component, juce::Point<int> position);
    // Two clicks in quick succession: JUCE reports the second as a double click.
    static void doubleClick(juce::Component& component, juce::Point<int> position);
    // A drag in steps: press a button (the left one unless told; the right one is the pop-up menu click),
    // move with it held, release it; each at a point given in the component's coordinates (the press's
    // component, so points beyond it reach other components).
    static void press(juce::Component& component, juce::Point<int> position,
                      juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
    static void dragTo(juce::Component& component, juce::Point<int> position,
                       juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
    static void release(juce::Component& component, juce::Point<int> position,
                        juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
    // A wheel move at the point; a positive deltaY turns the wheel away from the user.
    static void wheel(juce::Component& component, juce::Point<int> position, float deltaY, float deltaX = 0.0f);

private:
    static void send(juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons);
};
