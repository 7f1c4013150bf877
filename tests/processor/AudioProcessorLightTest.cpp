/*
 * Drives AudioProcessorLight through a small subclass that stands at both ends of its XML hooks:
 * it hands out the text a test gives it and keeps the text it receives. With that, the tests
 * follow a value from the index-based host calls to a parameter, and a state from XML to a binary
 * block and back.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "AudioProcessorLight.h"
#include "SimpleParameter.h"
#include "ZOLTHistory.h"

// JUCE marks the index-based parameter calls used below as deprecated. The matching end macro
// closes the file, so the warning is off for these tests only.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE("-Wdeprecated-declarations")

namespace
{
struct RecordingProcessor : AudioProcessorLight
{
    RecordingProcessor() : AudioProcessorLight(BusesProperties().withOutput("out", juce::AudioChannelSet::stereo())) {}
    void setStateFromXml(const juce::XmlElement& xml) override { lastState = xml.toString(); }
    std::unique_ptr<juce::XmlElement> createStateXml() override
    {
        // An empty text stands for a processor with no state to save, which must give an empty
        // block.
        if (stateToWrite.isEmpty())
            return nullptr;
        return juce::parseXML(stateToWrite);
    }
    juce::String lastState, stateToWrite;
};
}

TEST(AudioProcessorLight, ChannelNamesCountPairsFromOne)
{
    RecordingProcessor p;
    EXPECT_EQ(p.getInputChannelName(0), "In 1 L");
    // Channels count from zero and pairs from one: 3 / 2 is 1, so pair 2, and an odd index is the
    // right side.
    EXPECT_EQ(p.getInputChannelName(3), "In 2 R");
    EXPECT_EQ(p.getInputChannelName(5), "In 3 R");
    EXPECT_EQ(p.getOutputChannelName(0), "Out 1 L");
    EXPECT_TRUE(p.isOutputChannelStereoPair(7));
    EXPECT_EQ(p.getProgramName(3), "getProgramName(3)");
    EXPECT_EQ(p.getName(), "unnamed");
}

TEST(AudioProcessorLight, HostReachesTheListByIndexWithoutUndo)
{
    RecordingProcessor p;
    SimpleParameter a("alpha", -10.0, 10.0, 0.0), b("beta", 0.0, 4.0, 1.0);
    b.setDisplayOnly(true);
    p.getPluginParameters().add(&a);
    p.getPluginParameters().add(&b);
    p.updateHostParameters();

    ASSERT_EQ(p.getNumParameters(), 2);
    EXPECT_EQ(p.getParameterName(0), "alpha");
    // 0 lies halfway between -10 and 10. For beta the default 1 of 0 to 4 gives 0.25.
    EXPECT_FLOAT_EQ(p.getParameter(0), 0.5f);
    EXPECT_FLOAT_EQ(p.getParameterDefaultValue(1), 0.25f);
    EXPECT_TRUE(p.isParameterAutomatable(0));
    EXPECT_FALSE(p.isParameterAutomatable(1));
    EXPECT_FALSE(p.getParameters()[1]->isAutomatable());

    p.setParameter(0, 1.0f);
    EXPECT_EQ(a.getValue(), 10.0);
    p.setParameter(0, 0.0f);
    EXPECT_EQ(a.getValue(), -10.0);
    p.setParameter(0, 0.75f);
    EXPECT_EQ(a.getValue(), 5.0);
    EXPECT_EQ(p.getParameterText(0), a.getText());

    p.clearHostParameters();
    EXPECT_EQ(p.getPluginParameters().size(), 0);
    // The adapters outlive the list entries but no longer reach the parameters.
    p.setParameter(0, 1.0f);
    EXPECT_EQ(a.getValue(), 5.0);
    EXPECT_EQ(p.getParameter(0), 0.0f);
}

TEST(AudioProcessorLight, StateGoesThroughTheXmlHooks)
{
    RecordingProcessor p;
    juce::MemoryBlock block;
    p.getStateInformation(block);
    EXPECT_EQ(block.getSize(), 0u);

    p.stateToWrite = "<state a=\"1\"/>";
    p.getStateInformation(block);
    EXPECT_GT(block.getSize(), 8u);
    p.setStateInformation(block.getData(), (int) block.getSize());
    EXPECT_TRUE(p.lastState.contains("<state a=\"1\"/>"));

    p.lastState.clear();
    const char garbage[] = "not a state block at all";
    p.setStateInformation(garbage, (int) sizeof(garbage));
    // Six bytes are fewer than the eight of the header alone.
    p.setStateInformation(block.getData(), 6);
    EXPECT_TRUE(p.lastState.isEmpty());
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
