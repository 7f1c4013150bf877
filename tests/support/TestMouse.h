#pragma once

#include <JuceHeader.h>

// Mouse input as the operating system delivers it: through the peer of the window that holds the component,
// so that JUCE itself finds the component under the mouse and sends enter, exit, down and up.
class TestMouse
{
public:
    // Moves the mouse to a point given in the component's own coordinates (no button held).
    static void moveTo(juce::Component& component, juce::Point<int> position);
    // Presses and releases the left button there.
    static void click(juce::Component& component, juce::Point<int> position);
    // A drag in steps: press the left button, move with it held, release it; each at a point given in the
    // component's coordinates (the press's component, so points beyond it reach other components).
    static void press(juce::Component& component, juce::Point<int> position);
    static void dragTo(juce::Component& component, juce::Point<int> position);
    static void release(juce::Component& component, juce::Point<int> position);

private:
    static void send(juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons);
};
