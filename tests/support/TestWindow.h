#pragma once

#include <JuceHeader.h>

#include <functional>

// A DocumentWindow on the desktop that holds a component inside a plain content component, as the standalone
// shell holds its editor. Needs TestDisplay::require() first. The component is not owned; it is taken out of
// the window again when the window goes.
class TestWindow
{
public:
    // Puts the component, at its current size, into a new window at `position` (screen pixels) and pumps
    // messages until the window shows; isShowing() tells whether it did.
    explicit TestWindow(juce::Component& component, juce::Point<int> position = { 100, 100 });
    ~TestWindow();

    juce::DocumentWindow& getWindow() { return window; }
    // The plain component between the window and the held component.
    juce::Component& getContent() { return content; }
    // Takes the held component out and puts another (or none) in its place, as JUCE's standalone does when it
    // makes a new editor; the window stays.
    void setComponent(juce::Component* newComponent);
    juce::ComponentPeer* getPeer() const { return window.getPeer(); }
    bool isShowing() const;

    // Brings the window to the front and pumps until its peer has the keyboard focus, which key input needs.
    bool takeFocus();

    // Runs the message loop in short slices until the condition holds, for at most `maxMilliseconds`;
    // answers the condition. For what JUCE does asynchronously (mapping windows, focus, async updates).
    static bool pumpUntil(const std::function<bool()>& condition, int maxMilliseconds = 5000);

private:
    juce::DocumentWindow window;
    juce::Component content;
    juce::Component* component = nullptr;

    JUCE_DECLARE_NON_COPYABLE(TestWindow)
};
