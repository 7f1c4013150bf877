/*
 * Sends key presses and modifier changes to a window's peer, keeping JUCE's global modifier state
 * in step.
 */
#include "TestKeyboard.h"

namespace
{
void setKeyboardModifiers(juce::ComponentPeer& peer, juce::ModifierKeys modifiers)
{
    // Swaps the keyboard flags and keeps the mouse buttons, so a drag in progress stays a drag.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withOnlyMouseButtons().withFlags(
        modifiers.getRawFlags() & juce::ModifierKeys::allKeyboardModifiers);
    peer.handleModifierKeysChange();
}
}

bool TestKeyboard::press(juce::ComponentPeer& peer, const juce::KeyPress& key)
{
    // Modifiers set by hold come back after the press; during it the key's own replace them.
    const auto before = juce::ModifierKeys::currentModifiers;
    setKeyboardModifiers(peer, key.getModifiers());
    const bool used = peer.handleKeyPress(key);
    setKeyboardModifiers(peer, before);
    return used;
}

bool TestKeyboard::press(juce::Component& component, const juce::KeyPress& key)
{
    auto* peer = component.getPeer();
    return peer != nullptr && press(*peer, key);
}

void TestKeyboard::hold(juce::ComponentPeer& peer, juce::ModifierKeys modifiers)
{
    setKeyboardModifiers(peer, modifiers);
}

void TestKeyboard::release(juce::ComponentPeer& peer)
{
    setKeyboardModifiers(peer, {});
}
