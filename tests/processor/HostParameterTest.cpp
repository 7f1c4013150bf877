#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "support/EveryParameterKind.h"
#include "support/TemporaryDataFolders.h"
#include "HostParameter.h"
#include "MultiFxFrame.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
// The host asks for the text of values the parameter does not hold: the answer is the text the parameter
// shows once it holds that value, and asking changes nothing.
void expectTextsOfOtherValues(juce::AudioProcessorParameter& host, const juce::String& name)
{
    SCOPED_TRACE(name.toStdString());
    for (const float position : { 0.0f, 0.3f, 0.5f, 0.75f, 1.0f })
    {
        SCOPED_TRACE(position);
        // Start from the far end, so the value asked for is never the one held.
        host.setValue(position < 0.5f ? 1.0f : 0.0f);
        const float held = host.getValue();
        const auto text = host.getText(position, 1024);
        EXPECT_EQ(host.getValue(), held) << "asking for a text changes nothing";
        host.setValue(position);
        EXPECT_EQ(host.getCurrentValueAsText(), text);
    }
    for (const float end : { 0.0f, 1.0f })
        EXPECT_NEAR(host.getValueForText(host.getText(end, 1024)), end, 0.01) << host.getText(end, 1024);
}
}

TEST(HostParameter, TextOfAGivenValueForEveryKind)
{
    ParameterList list;
    addEveryParameterKind(list);
    for (auto* parameter : list.getParameters())
    {
        HostParameter host(parameter);
        expectTextsOfOtherValues(host, parameter->getName());
    }
}

TEST(HostParameter, TextOfAGivenValueForTheProductsParameters)
{
    TemporaryDataFolders folders;
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    ASSERT_NE(processor, nullptr);
    const auto& parameters = processor->getParameters();
    ASSERT_GT(parameters.size(), 0);

    juce::AudioProcessorParameter* threshold = nullptr;
    for (auto* host : parameters)
    {
        if (host->getName(100) == "threshold")
            threshold = host;
        expectTextsOfOtherValues(*host, host->getName(100));
    }
    ASSERT_NE(threshold, nullptr);
    threshold->setValue(1.0f);
    EXPECT_EQ(threshold->getText(0.0f, 1024), "-50.00db");
    EXPECT_EQ(threshold->getValueForText(threshold->getText(0.0f, 1024)), 0.0f);
    EXPECT_EQ(threshold->getCurrentValueAsText(), "0.00db");
}
