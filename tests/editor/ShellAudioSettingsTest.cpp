#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ShellAudioSettings.h"
#include "support/FakeAudioDevice.h"
#include "support/TestDisplay.h"
#include "support/TestMouse.h"
#include "support/TestWindow.h"

HALVORK_SUITE_NEEDS_DISPLAY(ShellAudioSettings);

namespace
{
// The list of the device's input channels: the list box beside the label "Active input channels:".
juce::ListBox* inputChannelList(juce::Component& root)
{
    juce::Label* label = nullptr;
    std::function<void(juce::Component&)> findLabel = [&](juce::Component& c) {
        for (auto* child : c.getChildren())
        {
            if (auto* l = dynamic_cast<juce::Label*>(child); l != nullptr && l->getText() == "Active input channels:")
                label = l;
            findLabel(*child);
        }
    };
    findLabel(root);
    if (label == nullptr)
        return nullptr;
    const int labelCentre = label->getBounds().getCentreY();
    for (auto* sibling : label->getParentComponent()->getChildren())
        if (auto* list = dynamic_cast<juce::ListBox*>(sibling);
            list != nullptr && list->getBounds().getY() <= labelCentre && labelCentre <= list->getBounds().getBottom())
            return list;
    return nullptr;
}
} // namespace

// The settings offer as many input channels as the processor's buses hold: with four (main and side-chain pair),
// ticking the second pair keeps the first, so the device runs with four inputs. With the main bus's two, which
// JUCE's own settings offer, the second pair takes the place of the first.
TEST(ShellAudioSettings, TickingTheSecondInputPairKeepsTheFirstWhenTheProcessorHasFourInputs)
{
    ASSERT_TRUE(TestDisplay::require());
    struct Case
    {
        int maxInputs, expectedInputs;
        bool firstPairKept;
    } cases[] = { { 4, 4, true }, { 2, 2, false } };
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.maxInputs);
        FakeAudioSystem audio(2);
        ASSERT_EQ(audio.openError, juce::String());
        ShellAudioSettings settings(audio.manager, c.maxInputs, 2, nullptr);
        settings.setSize(500, 550);
        settings.fitToSelector();
        TestWindow window(settings);
        ASSERT_TRUE(window.isShowing());
        auto* list = inputChannelList(settings);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getModel()->getNumRows(), 2) << "two pairs of the four inputs";

        // The tick at the left of the second row.
        const int rowHeight = list->getRowHeight();
        TestMouse::click(*list, { rowHeight / 2 + 2, rowHeight + rowHeight / 2 });
        TestWindow::pumpUntil([&] { return audio.device()->getActiveInputChannels()[2]; }, 2000);

        const auto active = audio.device()->getActiveInputChannels();
        EXPECT_EQ(active.countNumberOfSetBits(), c.expectedInputs);
        EXPECT_TRUE(active[2] && active[3]);
        EXPECT_EQ(active[0] && active[1], c.firstPairKept);
    }
}
