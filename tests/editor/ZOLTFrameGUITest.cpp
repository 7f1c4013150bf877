/*
 * Checks that creating the plug-in's editor installs PimseyLook as JUCE's default look, which a
 * widget without a parent then picks up.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "PimseyLook.h"
#include "support/TemporaryDataFolders.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

TEST(ZOLTFrameGUI, MakesTheLookTheDefaultOfEveryWidget)
{
    TemporaryDataFolders folders;
    // Cleared first, so the look can only come from the editor; cleared again at the end because
    // the default is global.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor->createEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), PimseyLook::getInstance());
    juce::TextButton widget;
    EXPECT_EQ(&widget.getLookAndFeel(), PimseyLook::getInstance());
    editor.reset();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}
