#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "Brevalto.h"
#include "DataFolders.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "support/TemporaryDataFolders.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

// The factory presets under resources/ZOLT/Halvork/presets are written by the program itself, with this test:
//   HALVORK_PRESET_OUT=<checkout>/resources/ZOLT/Halvork/presets \
//     halvork_tests --gtest_also_run_disabled_tests --gtest_filter='FactoryPresets.DISABLED_Write'
namespace
{
struct Setting
{
    const char* parameter;
    double value;
};

struct FactoryPreset
{
    const char* fileName;
    std::vector<Setting> settings;
};

// Threshold and make-up in dB, ratio as the share of the over-threshold level removed (0.5 is 2:1, 0.75 is 4:1),
// attack and release from fastest (0) to slowest (1), knee, link and mix from 0 to 1, high-pass in Hz.
const std::vector<FactoryPreset>& factoryPresets()
{
    static const std::vector<FactoryPreset> presets = {
        { "init", {} },
        { "gentle bus glue", { { "threshold", -18.0 }, { "ratio", 0.5 }, { "attack", 0.1 }, { "release", 0.05 },
                               { "knee", 0.6 }, { "link", 1.0 }, { "makeup", 2.0 }, { "highpass", 80.0 } } },
        { "vocal levelling", { { "threshold", -24.0 }, { "ratio", 0.67 }, { "attack", 0.0 }, { "release", 0.03 },
                               { "knee", 0.4 }, { "makeup", 5.0 }, { "highpass", 100.0 }, { "revision", 3.0 } } },
        { "drum smash", { { "threshold", -35.0 }, { "ratio", 0.9 }, { "attack", 0.0 }, { "release", 0.0 },
                          { "knee", 0.1 }, { "makeup", 10.0 }, { "revision", 0.0 } } },
        { "parallel crush", { { "threshold", -40.0 }, { "ratio", 0.9 }, { "attack", 0.0 }, { "release", 0.02 },
                              { "knee", 0.2 }, { "makeup", 14.0 }, { "mix", 0.35 }, { "revision", 2.0 } } },
    };
    return presets;
}

Parameter* findParameter(MultiFXChainElement& element, const juce::String& name)
{
    for (auto* p : element.getParameters())
        if (p->getName() == name)
            return p;
    return nullptr;
}
} // namespace

TEST(FactoryPresets, DISABLED_Write)
{
    const auto out = juce::SystemStats::getEnvironmentVariable("HALVORK_PRESET_OUT", {});
    ASSERT_TRUE(out.isNotEmpty()) << "set HALVORK_PRESET_OUT to the presets folder";
    const juce::File folder(juce::File::getCurrentWorkingDirectory().getChildFile(out));
    ASSERT_TRUE(folder.createDirectory());

    for (const auto& factory : factoryPresets())
    {
        // A fresh program for each preset, away from any user's default state.
        TemporaryDataFolders folders;
        std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
        auto* product = dynamic_cast<MultiFxFrame&>(*processor).getMultiFxProduct();
        ASSERT_NE(product, nullptr);
        auto& element = *product->getElement();
        for (const auto& s : factory.settings)
        {
            auto* p = findParameter(element, s.parameter);
            ASSERT_NE(p, nullptr) << s.parameter;
            p->setValue(nullptr, {}, true, s.value);
        }

        auto preset = product->createPreset(product->getPresetList(), XmlAble::presetMode);
        // A preset never changes the skin, so a factory preset carries no machine's skin path.
        preset->removeAttribute("skin");
        preset->setAttribute("presetName", factory.fileName);
        const auto file = folder.getChildFile(juce::String(factory.fileName) + ".xml");
        ASSERT_TRUE(preset->writeToFile(file)) << file.getFullPathName();
    }
}

TEST(FactoryPresets, ShippedPresetsApplyWhatTheyWereWrittenWith)
{
    TemporaryDataFolders folders;
    const auto shipped = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                             .getParentDirectory()
                             .getChildFile("ZOLT/Halvork/presets");
    ASSERT_TRUE(shipped.getChildFile("init.xml").existsAsFile());

    for (const auto& factory : factoryPresets())
    {
        SCOPED_TRACE(factory.fileName);
        std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
        auto* product = dynamic_cast<MultiFxFrame&>(*processor).getMultiFxProduct();
        auto& element = *product->getElement();
        // Every parameter away from its default first, so that the preset has to set each one.
        for (auto* p : element.getParameters())
            if (! p->isDisplayOnly())
                p->setNormalised(nullptr, true, 0.5 * (1.0 - p->getNormalisedDefault()) + 0.25);

        Preset preset(shipped.getChildFile(juce::String(factory.fileName) + ".xml"));
        EXPECT_EQ(preset.getType(), "Halvork");
        EXPECT_EQ(preset.getStringAttribute("presetName"), factory.fileName);
        EXPECT_FALSE(preset.hasAttribute("skin"));
        product->applyPreset(nullptr, preset, nullptr, XmlAble::presetMode);

        for (auto* p : element.getParameters())
        {
            if (p->isDisplayOnly())
                continue;
            double expected = p->getDefault();
            for (const auto& s : factory.settings)
                if (p->getName() == s.parameter)
                    expected = s.value;
            EXPECT_NEAR(p->getValue(), expected, 1e-9) << p->getName();
        }
    }
}
