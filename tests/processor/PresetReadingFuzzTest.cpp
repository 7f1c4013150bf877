#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "StoredXml.h"
#include "processor/ProductTestTools.h"

using namespace producttest;

namespace
{
constexpr unsigned int fuzzSeed = 20261231u;

std::vector<double> valuesOf(TestStrip& strip)
{
    std::vector<double> values;
    for (auto* p : strip.getParameters())
        values.push_back(p->getValue());
    return values;
}

bool allFinite(TestStrip& strip)
{
    for (auto* p : strip.getParameters())
        if (! std::isfinite(p->getValue()))
            return false;
    return true;
}

// Reads the file (the product's default file) both ways the program reads stored presets: as the default
// state and as a preset file applied with undo.
void readEveryWay(ProductRig& rig, const juce::File& file)
{
    rig.product->loadDefault();
    Preset preset(file);
    if (preset.hasTagName("preset"))
    {
        rig.frame->getHistory()->beginNewTransaction("load preset");
        rig.product->applyPreset(nullptr, preset, rig.frame->getHistory(), XmlAble::presetMode);
        rig.frame->getHistory()->undo();
    }
}
} // namespace

TEST(PresetReadingFuzz, DamagedAndHostileFilesNeverBreakTheProduct)
{
    std::cout << "preset reading fuzz seed " << fuzzSeed << std::endl;
    RecordProperty("seed", (int) fuzzSeed);
    std::mt19937 random(fuzzSeed);

    TemporaryDataFolders folders;
    ProductRig rig;
    rig.strip->threshold.setValue(nullptr, {}, true, -31.0);
    const auto file = rig.product->getDefaultFile();
    file.getParentDirectory().createDirectory();

    auto valid = rig.product->createPreset(nullptr, XmlAble::presetMode);
    const auto validText = valid->toString();
    const auto validBytes = validText.toStdString();

    // Characters that break XML structure or numbers, among them a zero byte and a byte that is not UTF-8.
    const std::string damage { '<', '>', '"', '=', '/', ' ', '\0', '\xff', '9', 'e', '-', '.' };

    auto writeBytes = [&](const std::string& bytes) {
        file.deleteFile();
        ASSERT_TRUE(file.replaceWithData(bytes.data(), bytes.size()));
    };

    for (int i = 0; i < 150; ++i)
    {
        // Random bytes of random length.
        std::string bytes((size_t) (random() % 2048), '\0');
        for (auto& b : bytes)
            b = (char) (random() & 0xff);
        writeBytes(bytes);
        readEveryWay(rig, file);
        ASSERT_TRUE(allFinite(*rig.strip));

        // A valid preset cut short.
        writeBytes(validBytes.substr(0, (size_t) random() % validBytes.size()));
        readEveryWay(rig, file);
        ASSERT_TRUE(allFinite(*rig.strip));

        // A valid preset with a few bytes changed.
        auto mutated = validBytes;
        for (int k = 0; k < 1 + (int) (random() % 8); ++k)
            mutated[(size_t) random() % mutated.size()] = damage[random() % damage.size()];
        writeBytes(mutated);
        readEveryWay(rig, file);
        ASSERT_TRUE(allFinite(*rig.strip));
    }
}

TEST(PresetReadingFuzz, FilesThatAreNotPresetsChangeNothing)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    rig.strip->threshold.setValue(nullptr, {}, true, -31.0);
    auto valid = rig.product->createPreset(nullptr, XmlAble::presetMode);
    const auto before = valuesOf(*rig.strip);
    const auto file = rig.product->getDefaultFile();
    file.getParentDirectory().createDirectory();

    // Every stored value set elsewhere, so that a read that went through would show.
    auto changed = valid->toString().replace("-31.0", "-5.0");
    ASSERT_NE(changed, valid->toString());

    struct Case
    {
        const char* what;
        bool refused; // by the reader itself; otherwise it parses to something that is not a preset
        std::function<juce::File()> make;
    };
    const std::vector<Case> cases = {
        { "binary with zero bytes", false, [&] {
             const char bytes[] = { '<', 'p', 0, 'r', (char) 0xff, 0, '>', 0 };
             file.replaceWithData(bytes, sizeof(bytes));
             return file; } },
        { "a document type with an external entity", true, [&] {
             file.replaceWithText("<?xml version=\"1.0\"?>\n<!DOCTYPE preset [<!ENTITY x SYSTEM \"/etc/passwd\">]>\n"
                                  + changed.fromFirstOccurrenceOf("?>", false, false));
             return file; } },
        { "larger than any preset may be", true, [&] {
             juce::FileOutputStream out(file);
             out.setPosition(0);
             out.truncate();
             out.writeText(changed, false, false, nullptr);
             const juce::String padding = juce::String::repeatedString("<!-- padding -->", 4096);
             while (out.getPosition() <= StoredXml::maximumFileSize)
                 out.writeText(padding, false, false, nullptr);
             out.flush();
             return file; } },
        { "a device", true, [&] { return juce::File("/dev/zero"); } },
        { "a folder", true, [&] { return folders.root; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto source = c.make();
        Preset preset(source);
        EXPECT_NE(preset.getTagName(), "preset");
        EXPECT_EQ(preset.getNumChildElements(), 0);
        if (c.refused)
        {
            EXPECT_EQ(StoredXml::parseFile(source), nullptr);
            EXPECT_EQ(preset.getTagName(), "tmp");
        }
        if (source == file)
            rig.product->loadDefault();
        EXPECT_EQ(valuesOf(*rig.strip), before);
    }
}

TEST(PresetReadingFuzz, AValidPresetWithMissingEntriesAppliesWhatItHas)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    rig.strip->threshold.setValue(nullptr, {}, true, -31.0);
    rig.strip->ratio.setValue(nullptr, {}, true, 8.0);
    rig.product->getUIState().setAttribute("tab", 3);

    // A preset holding only the threshold among the element's parameters.
    juce::XmlElement preset("preset");
    preset.setAttribute("type", "Testvork");
    auto* list = preset.createNewChildElement("parameters");
    list->setAttribute("name", "parameters");
    auto* entry = list->createNewChildElement("parameter");
    entry->setAttribute("name", "threshold");
    entry->setAttribute("value", -12.5);

    rig.product->applyPreset(nullptr, preset, nullptr, XmlAble::presetMode);
    EXPECT_DOUBLE_EQ(rig.strip->threshold.getValue(), -12.5);
    EXPECT_DOUBLE_EQ(rig.strip->ratio.getValue(), 8.0);
    EXPECT_DOUBLE_EQ(rig.strip->makeup.getValue(), 1.0);
    EXPECT_EQ(rig.product->getUIState().getIntAttribute("tab"), 3);
}
