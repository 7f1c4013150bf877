/*
 * Creates the plug-in through its factory function and checks its bus layout, which input buses
 * start enabled, and its name.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

TEST(PluginEntry, BusesAreStereoInSideChainAndStereoOut)
{
    std::unique_ptr<juce::AudioProcessor> p(createPluginFilter());
    // Fatal, since getBus() gives null for a bus that does not exist and the lines below
    // dereference it.
    ASSERT_EQ(p->getBusCount(true), 2);
    ASSERT_EQ(p->getBusCount(false), 1);
    EXPECT_EQ(p->getBus(true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE(p->getBus(true, 0)->isEnabled());
    EXPECT_EQ(p->getBus(true, 1)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_FALSE(p->getBus(true, 1)->isEnabled());
    EXPECT_EQ(p->getBus(false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ(p->getName(), "Halvork");
}
