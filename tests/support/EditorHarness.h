#pragma once

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TemporaryDataFolders.h"
#include "TestDisplay.h"
#include "TestKeyboard.h"
#include "TestMouse.h"
#include "TestWindow.h"

class ZOLTFrame;
class ZOLTFrameGUI;

// The in-process interface test harness: the editor of a real processor, on the test process's own display,
// driven by real input. Later interface tests build on it.
//
//     HALVORK_SUITE_NEEDS_DISPLAY(MySuite);          // at file scope: the display starts before any test
//
//     TEST(MySuite, Something)
//     {
//         ASSERT_TRUE(TestDisplay::require());
//         EditorHarness ui;                          // processor, editor, window, temporary folders
//         auto* knob = ui.find("threshold");         // by component ID, anywhere in the window
//         ui.click(*knob);                           // mouse through the window's peer
//         ui.press(juce::KeyPress('z', juce::ModifierKeys::ctrlModifier, 0));
//         ui.pumpUntil([&] { return ...; });          // bounded message pumping
//     }
//
// What it sets up, in this order:
// - Folders: a temporary HOME (so the user's data folder ~/.config/ZOLT) and a temporary common data folder
//   (ZOLT_DATA_DIR) holding a copy of the shipped data from beside the test executable (Options::copyShippedData,
//   Options::withSkins). Both go when the harness goes.
// - The processor from createPluginFilter() (a MultiFxFrame with its product), not prepared for audio;
//   Options::beforeEditor runs on it next (restore a state, set parameters ...).
// - The editor from createEditorIfNeeded(), inside a plain content component inside a DocumentWindow on the
//   desktop, as JUCE 7's standalone shell nests it; the window shows and has the keyboard focus.
//   Options::replaceModalQuestions (on by default) replaces the editor's file question, failure report and
//   quit request with the recorders below, so no test opens a modal loop or ends the process.
//
// Input: positions are in the given component's own coordinates (default: its centre). Mouse and keys go
// through the window's peer (TestMouse, TestKeyboard), so JUCE finds the targets itself; holdModifiers keeps
// Ctrl/Alt/Shift in juce::ModifierKeys::currentModifiers for the mouse events that follow.
// Timers: never waited for. fireTimer(t) calls the timer's callback; fireHelpTimer() shows the pending help
// of the editor at once. JUCE's asynchronous messages (change messages, repaints) need pump/pumpUntil.
class EditorHarness
{
public:
    struct Options
    {
        bool copyShippedData = true;
        // Without the skins the product shows its element's own view and the editor has no fixed size.
        bool withSkins = true;
        bool replaceModalQuestions = true;
        std::function<void(ZOLTFrame&)> beforeEditor;
    };

    EditorHarness();
    explicit EditorHarness(const Options& options);
    ~EditorHarness();

    TemporaryDataFolders& getFolders() { return folders; }
    juce::AudioProcessor& getProcessor() { return *processor; }
    ZOLTFrame& getFrame();
    // The current editor; check hasEditor() after deleteEditor().
    ZOLTFrameGUI& getEditor();
    bool hasEditor() const { return editor != nullptr; }
    TestWindow& getWindow() { return *window; }
    juce::ComponentPeer& getPeer();

    // Deletes the editor as the shell's "Reset to default state" does (the window stays) ...
    void deleteEditor();
    // ... and makes a new one from the processor in the same window.
    void makeEditor();
    // As the shell's "Reset to default state" does: the editor and the processor go, a new processor and its
    // editor come into the same window. Key presses between the steps reach the window with no editor.
    void resetToDefaultState(const std::function<void()>& betweenSteps = {});
    // Resizes the editor as the window's resizer would (through the editor's constrainer).
    void resizeEditor(int width, int height);

    // The first component, depth first from the window, whose component ID is `id`; null when none.
    juce::Component* find(const juce::String& id) const;
    // The first component of that class, depth first from the editor; null when none.
    template <typename ComponentClass>
    ComponentClass* findOfType() const
    {
        return findOfType<ComponentClass>(editor.get());
    }
    template <typename ComponentClass>
    static ComponentClass* findOfType(juce::Component* root)
    {
        if (root == nullptr)
            return nullptr;
        if (auto* match = dynamic_cast<ComponentClass*>(root))
            return match;
        for (auto* child : root->getChildren())
            if (auto* match = findOfType<ComponentClass>(child))
                return match;
        return nullptr;
    }

    // Mouse.
    void moveTo(juce::Component& c) { moveTo(c, c.getLocalBounds().getCentre()); }
    void moveTo(juce::Component& c, juce::Point<int> p) { TestMouse::moveTo(c, p); }
    // Rests the mouse over a point with a move event: JUCE reports the first event over a component as an
    // enter only, so this moves to a neighbouring point first. Help and the help bubble react to moves.
    void hover(juce::Component& c) { hover(c, c.getLocalBounds().getCentre()); }
    void hover(juce::Component& c, juce::Point<int> p)
    {
        TestMouse::moveTo(c, p + juce::Point<int>(1, 1));
        TestMouse::moveTo(c, p);
    }
    void click(juce::Component& c) { click(c, c.getLocalBounds().getCentre()); }
    void click(juce::Component& c, juce::Point<int> p) { TestMouse::click(c, p); }
    void doubleClick(juce::Component& c) { TestMouse::doubleClick(c, c.getLocalBounds().getCentre()); }
    // A drag in steps, all points in the pressed component's coordinates.
    void press(juce::Component& c, juce::Point<int> p, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        TestMouse::press(c, p, button);
    }
    void dragTo(juce::Component& c, juce::Point<int> p, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        TestMouse::dragTo(c, p, button);
    }
    void release(juce::Component& c, juce::Point<int> p, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        TestMouse::release(c, p, button);
    }
    void wheel(juce::Component& c, float deltaY) { TestMouse::wheel(c, c.getLocalBounds().getCentre(), deltaY); }

    // Keys. press answers whether anything used the key.
    bool press(const juce::KeyPress& key) { return TestKeyboard::press(getPeer(), key); }
    bool pressCtrl(juce::juce_wchar letter)
    {
        return press(juce::KeyPress((int) letter, juce::ModifierKeys::ctrlModifier, 0));
    }
    void holdModifiers(juce::ModifierKeys modifiers) { TestKeyboard::hold(getPeer(), modifiers); }
    void releaseModifiers() { TestKeyboard::release(getPeer()); }

    // Messages and timers.
    static bool pumpUntil(const std::function<bool()>& condition, int maxMilliseconds = 5000)
    {
        return TestWindow::pumpUntil(condition, maxMilliseconds);
    }
    // Runs the message loop for a while (bounded): for repaints and change messages nobody waits on.
    static void pump(int milliseconds = 50);
    static void fireTimer(juce::Timer& timer) { timer.timerCallback(); }
    void fireHelpTimer();
    // The editor's help-delay timer (the editor has more than one timer base).
    juce::Timer& getHelpTimer();

    // A picture of the component (default: the whole window with its title bar) at the scale, saved under
    // pictures/<topic>/<name>.png beside the test executable; answers the file (missing when not written).
    juce::File snapshot(const juce::String& topic, const juce::String& name, juce::Component* c = nullptr,
                        float scale = 1.0f);

    // What the replaced modal questions saw and answer.
    juce::File fileToSaveTo;          // the answer to "save"'s file question (none: cancelled)
    int saveQuestions = 0;
    juce::Array<juce::File> reportedSaveFailures;
    int quitRequests = 0;

private:
    void replaceQuestions();

    Options options;
    TemporaryDataFolders folders;
    std::unique_ptr<juce::AudioProcessor> processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<TestWindow> window;
};
