#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "AudioProcessorLight.h"
#include "PresetListBase.h"
#include "StoredXml.h"
#include "processor/ProductTestTools.h"
#include "support/StateBlock.h"
#include "support/ValidationRig.h"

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

namespace
{
// Pieces of markup that JUCE's parser reads in more than one way, or not at all: instructions, quotes,
// comments, CDATA, references (broken, beyond Unicode, to surrogates), tags, and bytes that are not UTF-8.
const char* const markupPieces[] = {
    "<?x?>", "<?", "?>", "\"", "'", "<!--", "-->", "<![CDATA[", "]]>", "&#x", "&#", ";", "&amp;", "&lt;", "&quot;",
    "&#x7FFFFFFF;", "&#55296;", "&#0;", "&#x41;", "&foo;", "&", "<a>", "</a>", "<a/>", "/>", "<", ">", "=", " a=\"b\"",
    "<!x>", "</", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc3\xa9", "\xff", " ", "\t", "\r\n", "t",
};

std::string mutateMarkup(std::mt19937& random, std::string text)
{
    const auto at = [&] { return text.empty() ? (size_t) 0 : (size_t) random() % (text.size() + 1); };
    for (int k = 1 + (int) (random() % 3); --k >= 0;)
    {
        const size_t from = at();
        switch (random() % 6)
        {
            case 0:
            case 1: text.insert(from, markupPieces[random() % (sizeof(markupPieces) / sizeof(markupPieces[0]))]); break;
            case 2: text.erase(from, (size_t) random() % 16); break;
            case 3: if (from < text.size()) text[from] = (char) (random() & 0xff); break;
            case 4:
            {
                // A piece repeated: nesting of any depth up to far past the readers' limit.
                const auto piece = text.substr(from, 1 + (size_t) random() % 12);
                const int times = (int) (random() % 4 == 0 ? random() % 600 : random() % 8);
                std::string repeated;
                for (int i = 0; i < times; ++i)
                    repeated += piece;
                text.insert(from, repeated);
                break;
            }
            default: text.insert(from, std::string(1, (char) (random() & 0x7f))); break;
        }
    }
    return text;
}

int fromEnvironment(const char* name, int byDefault)
{
    const char* set = std::getenv(name);
    return set != nullptr && std::atoi(set) > 0 ? std::atoi(set) : byDefault;
}
} // namespace

// Valid states and presets with pieces of markup of every kind that the parser stumbles on put in, taken out
// and repeated, through the state reader, the preset reader and the default state. Every reading ends, what
// the readers accept leaves finite values and is written back by JUCE as text that they accept again.
// HALVORK_FUZZ_ITERATIONS and HALVORK_FUZZ_SEED set the number of inputs and the seed for a long run.
TEST(PresetReadingFuzz, MarkupThatTheParserStumblesOnNeverHangsOrBreaksTheStateOrPresetReaders)
{
    const int iterations = fromEnvironment("HALVORK_FUZZ_ITERATIONS", 400);
    const auto seed = (unsigned int) fromEnvironment("HALVORK_FUZZ_SEED", (int) fuzzSeed + 1);
    std::cout << "markup fuzz seed " << seed << ", " << iterations << " inputs" << std::endl;
    RecordProperty("seed", (int) seed);
    std::mt19937 random(seed);

    TemporaryDataFolders folders;
    auto processor = ValidationRig::createProcessor();
    auto* frame = ValidationRig::asFrame(*processor);
    auto* product = frame->getProduct();
    auto* list = product->getPresetList();
    const auto presetFile = list->getUserFolder().getChildFile("fuzz.xml");
    const auto defaultFile = product->getDefaultFile();
    ASSERT_TRUE(presetFile.getParentDirectory().createDirectory());
    ASSERT_TRUE(defaultFile.getParentDirectory().createDirectory());

    const std::string seeds[] = {
        product->createPreset(list, XmlAble::presetMode)->toString().toStdString(),
        frame->createStateXml()->toString().toStdString(),
        "<r><a \"<?x?>t\"/></r>",
    };
    const auto finite = [&] {
        for (auto* p : processor->getParameters())
            if (! std::isfinite(p->getValue()))
                return false;
        return true;
    };

    int statesRead = 0, filesRead = 0;
    for (int i = 0; i < iterations; ++i)
    {
        const auto text = mutateMarkup(random, seeds[random() % 3]);
        if (i % 5000 == 0)
            std::cout << "input " << i << ": " << statesRead << " states and " << filesRead << " files read" << std::endl;

        const auto block = stateBlockOf(text);
        if (auto parsed = AudioProcessorLight::readStateBlock(block.getData(), (int) block.getSize()))
        {
            const auto again = parsed->toString();
            ASSERT_NE(StoredXml::parseText(again), nullptr) << again;
            processor->setStateInformation(block.getData(), (int) block.getSize());
            ASSERT_TRUE(finite()) << text;
            ++statesRead;
        }
        // Files are slower to go through: every fourth input, and every one that reads as XML.
        if (i % 4 == 0 || StoredXml::parseText(juce::String::fromUTF8(text.data(), (int) text.size())) != nullptr)
        {
            ASSERT_TRUE(presetFile.replaceWithData(text.data(), text.size()) || text.empty());
            if (list->isPresetFileOfThisType(presetFile) && ++filesRead > 0)
                list->applyPreset(list->createPresetFromFile(presetFile), frame->getHistory(), XmlAble::presetMode);
            ASSERT_TRUE(defaultFile.replaceWithData(text.data(), text.size()) || text.empty());
            product->loadDefault();
            ASSERT_TRUE(finite()) << text;
        }
    }
    std::cout << iterations << " inputs: " << statesRead << " states and " << filesRead << " files read" << std::endl;
    // The mutations are not all refused: the readers' own paths are reached.
    EXPECT_GT(statesRead, iterations / 20);
    EXPECT_GT(filesRead, iterations / 40);
}
