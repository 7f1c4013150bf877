#pragma once

#include <JuceHeader.h>

// Keyboard input through the peer of a window, as the operating system delivers it: the focused component
// inside the window gets the key first, then its parents and the window with its key listeners (the key
// mappings). Take the window's focus first (TestWindow::takeFocus).
class TestKeyboard
{
public:
    // One key with its modifiers ('z' with ctrlModifier is Ctrl+Z; letters as X11 reports them with Ctrl,
    // lower case). The modifiers are held for the press and let go after it, as a person's fingers do.
    // Answers whether some component or key listener used the key.
    static bool press(juce::ComponentPeer& peer, const juce::KeyPress& key);
    static bool press(juce::Component& anyComponentInTheWindow, const juce::KeyPress& key);

    // Holds keyboard modifiers (Ctrl, Alt, Shift) until release(); mouse events sent meanwhile carry them.
    static void hold(juce::ComponentPeer& peer, juce::ModifierKeys modifiers);
    static void release(juce::ComponentPeer& peer);
};
