/*
 * Plants out-of-range numbers in a preset file, a host state or default.xml, loads them and checks
 * that the parameter and the next saved state still hold the number while the output stays finite.
 * Each run has its own data folder and processor; it takes a sane preset first, loads the bad
 * value, plays noise, then applies the sane preset and plays again. The XML helpers edit and
 * search the trees that load() and stateXml() produce. One random generator runs through the whole
 * test, so a run's noise depends on the runs before it.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "MultiFxFrame.h"
#include "Parameter.h"
#include "PresetListBase.h"
#include "support/TemporaryDataFolders.h"
#include "support/ValidationRig.h"

using namespace ValidationRig;

// Stored values beyond a parameter's range are kept as they are (a preset, a host state or default.xml may
// hold them), but the strip reads each of them held within the range: the sound stays finite.

namespace
{
// The value stays text because it goes into the XML attribute as written; the test converts it to
// a number only for its comparisons.
struct StoredValue
{
    const char* name;
    const char* text;
};

const StoredValue outOfRange[] = { { "threshold", "-5000" }, { "threshold", "-1e30" }, { "knee", "1.5" },
                                   { "knee", "2" },           { "knee", "1000" },       { "link", "1e30" },
                                   { "highpass", "1e30" },    { "wet", "1e30" },        { "attack", "-5000" },
                                   { "release", "-1e30" } };

enum class Source
{
    presetFile,
    hostState,
    defaultFile
};

const char* describe(Source s)
{
    return s == Source::presetFile ? "preset file" : s == Source::hostState ? "host state" : "default.xml";
}

// Gives every compact parameter element of that name below xml the stored text; answers how many there were.
int setStored(juce::XmlElement& xml, const juce::String& name, const juce::String& text)
{
    // The count lets callers assert that something was replaced. With a name that matches nothing
    // the XML would stay sane and the run would prove nothing.
    int found = 0;
    for (auto* child : xml.getChildIterator())
    {
        if (child->hasTagName("parameter") && child->getStringAttribute("name") == name)
        {
            child->setAttribute("value", text);
            ++found;
        }
        // Descends into matching elements too, so the count covers every level below xml.
        found += setStored(*child, name, text);
    }
    return found;
}

// The value of the first compact parameter element of that name below xml.
const juce::XmlElement* findStored(const juce::XmlElement& xml, const juce::String& name)
{
    for (auto* child : xml.getChildIterator())
    {
        if (child->hasTagName("parameter") && child->getStringAttribute("name") == name)
            return child;
        // Depth first: a child is tested before its own descendants, and these before the child's
        // next sibling.
        if (auto* deeper = findStored(*child, name))
            return deeper;
    }
    return nullptr;
}

// Null when the state does not carry JUCE's binary XML header or does not parse, so callers assert
// the result before using it.
std::unique_ptr<juce::XmlElement> stateXml(juce::AudioProcessor& processor)
{
    const auto blob = getState(processor);
    return juce::AudioProcessor::getXmlFromBinary(blob.getData(), (int) blob.getSize());
}

// Loads the stored value the way the source brings it in.
void load(juce::AudioProcessor& processor, Source source, const StoredValue& v)
{
    auto* product = asFrame(processor)->getMultiFxProduct();
    auto* list = product->getPresetList();
    switch (source)
    {
        case Source::presetFile:
        {
            // Starts from a preset of the current product, so the one value replaced below is the
            // only difference from what is already set.
            auto preset = product->createPreset(list, XmlAble::presetMode);
            ASSERT_GT(setStored(*preset, v.name, v.text), 0);
            const auto file = list->getUserFolder().getChildFile("stored.xml");
            ASSERT_TRUE(file.getParentDirectory().createDirectory());
            ASSERT_TRUE(preset->writeToFile(file));
            // Reads the preset back from the file instead of applying the tree in memory, so the
            // stored text takes the whole way through the file.
            ASSERT_NE(list->applyPreset(list->createPresetFromFile(file), nullptr, XmlAble::presetMode), nullptr);
            break;
        }
        case Source::hostState:
        {
            auto xml = stateXml(processor);
            ASSERT_NE(xml, nullptr);
            ASSERT_GT(setStored(*xml, v.name, v.text), 0);
            juce::MemoryBlock blob;
            // Packs the edited tree with the same JUCE format that stateXml() unpacked;
            // setStateInformation() is then called as a host would call it.
            juce::AudioProcessor::copyXmlToBinary(*xml, blob);
            processor.setStateInformation(blob.getData(), (int) blob.getSize());
            break;
        }
        case Source::defaultFile:
        {
            // The default file has to be written first, as the steps below edit that file and load
            // it again.
            ASSERT_EQ(product->saveDefaultState(), Product::DefaultSave::written);
            const auto file = product->getDefaultFile();
            auto xml = juce::parseXML(file);
            ASSERT_NE(xml, nullptr);
            ASSERT_GT(setStored(*xml, v.name, v.text), 0);
            ASSERT_TRUE(file.replaceWithText(xml->toString()));
            product->loadDefault();
            break;
        }
    }
}

// Plays 4096 samples of noise in blocks of 256, that is 16 blocks. The function returns void
// because ASSERT_TRUE leaves it at the first non-finite sample, which gives one message with its
// channel and index instead of thousands.
void expectFiniteSound(juce::AudioProcessor& processor, std::mt19937& rng)
{
    juce::AudioBuffer<float> input(blockChannels(processor), 4096);
    fillNoise(input, rng, 0.5f);
    const auto run = playSignal(processor, input, { 256 });
    for (int ch = 0; ch < processor.getTotalNumOutputChannels(); ++ch)
        for (int i = 0; i < run.output.getNumSamples(); ++i)
            ASSERT_TRUE(std::isfinite(run.output.getSample(ch, i))) << "channel " << ch << ", sample " << i;
}
} // namespace

TEST(StoredValueRange, OutOfRangeValuesReadBackAndSaveAsStoredAndSoundFinite)
{
    std::mt19937 rng(seedFor("StoredValueRange.OutOfRangeValuesReadBackAndSaveAsStoredAndSoundFinite"));
    // Ten stored values, three sources and two ratios make 60 runs.
    for (const auto& v : outOfRange)
        for (const Source source : { Source::presetFile, Source::hostState, Source::defaultFile })
            for (const int ratio : { 0, 2 })
            {
                SCOPED_TRACE(testing::Message() << v.name << " " << v.text << " from the " << describe(source)
                                                << ", ratio stages " << ratio);
                // Declared before the processor and therefore destroyed after it, so the folder
                // still exists while the processor is torn down.
                TemporaryDataFolders folders;
                auto processor = createProcessor();
                Settings s;
                // The ratio is a number of doublings: 0 asks for x1 and 2 for x4, so the bad
                // values meet the strip both with and without oversampling.
                s.ratio = ratio;
                ASSERT_TRUE(applySettings(*processor, s).isEmpty());
                // Taken after the settings but before the bad value is loaded, so applying it
                // later keeps the ratio under test.
                const auto sane = asFrame(*processor)->getMultiFxProduct()->createPreset(nullptr, XmlAble::presetMode);

                load(*processor, source, v);
                const double stored = juce::String(v.text).getDoubleValue();
                auto* parameter = findElementParameter(*processor, v.name);
                ASSERT_NE(parameter, nullptr);
                // Exact equality is intended: a threshold stored as -5000 has to read back as
                // -5000, not as the nearest end of its range.
                EXPECT_EQ(parameter->getValue(), stored);
                const auto saved = stateXml(*processor);
                ASSERT_NE(saved, nullptr);
                const auto* element = findStored(*saved, v.name);
                ASSERT_NE(element, nullptr);
                EXPECT_EQ(element->getDoubleAttribute("value"), stored);
                expectFiniteSound(*processor, rng);

                // A sane preset afterwards sounds finite too: nothing of the bad value stays behind.
                asFrame(*processor)->getMultiFxProduct()->applyPreset(nullptr, *sane, nullptr, XmlAble::presetMode);
                // Makes sure the sane preset really replaced the value; otherwise the last sound
                // check would only repeat the one before.
                EXPECT_NE(parameter->getValue(), stored);
                expectFiniteSound(*processor, rng);
            }
}
