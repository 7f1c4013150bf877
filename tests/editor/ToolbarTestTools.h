#pragma once

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "HelpTestTools.h"
#include "HistorySource.h"
#include "LockSource.h"
#include "MultiFXChainElement.h"
#include "Parameter.h"
#include "PresetListBase.h"
#include "support/TestWindow.h"
#include "ZOLTFrame.h"

namespace toolbartest
{
// What the editor window offers the controls below it: the frame's history and processing lock.
struct Host : juce::Component, HistorySource, LockSource
{
    explicit Host(ZOLTFrame& f) : frame(f) {}
    ZOLTHistory* getHistory() override { return frame.getHistory(); }
    juce::CriticalSection& getLock() override { return frame.getLock(); }
    void resized() override
    {
        if (auto* child = getChildComponent(0))
            child->setBounds(getLocalBounds());
    }
    ZOLTFrame& frame;
};

// Runs the message loop until the history's and the lists' change messages have arrived.
inline void pump()
{
    int rounds = 0;
    TestWindow::pumpUntil([&rounds] { return ++rounds > 3; }, 200);
}

// The program over empty data folders, its preset list, and one of the element's parameters to edit.
struct ProgramWithPresets : helptest::Program
{
    ProgramWithPresets() : Program(false)
    {
        list = product->getPresetList();
        edited = product->getElement()->getQuickParameters()[0];
    }

    ZOLTHistory& history() { return *frame->getHistory(); }
    // Sets the edited parameter to a fraction of its range, as one named step.
    void edit(double fraction)
    {
        const double lo = edited->getMinimum(), hi = edited->getMaximum();
        const juce::ScopedLock sl(frame->getLock());
        edited->setValue(&history(), "edit", true, lo + fraction * (hi - lo));
    }
    double fraction() { return (edited->getValue() - edited->getMinimum()) / (edited->getMaximum() - edited->getMinimum()); }
    // A preset of the current state saved by the program under that name in the user folder.
    juce::File save(const juce::String& name)
    {
        auto* saved = list->saveToFile(list->getUserFolder().getChildFile(name));
        EXPECT_NE(saved, nullptr) << name;
        return saved != nullptr ? saved->getFile() : juce::File();
    }

    PresetListBase* list = nullptr;
    Parameter* edited = nullptr;
};
} // namespace toolbartest
