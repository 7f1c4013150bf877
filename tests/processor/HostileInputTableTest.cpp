#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <sys/stat.h>

#include "AudioProcessorLight.h"
#include "DataFolders.h"
#include "MultiFxFrame.h"
#include "PresetListBase.h"
#include "ParameterList.h"
#include "ParameterTextInput.h"
#include "Product.h"
#include "ShellSettings.h"
#include "StoredXml.h"
#include "support/EveryParameterKind.h"
#include "support/StateBlock.h"
#include "support/TemporaryDataFolders.h"
#include "support/ValidationRig.h"

// The minimised inputs that once crashed, hung or overran the program, each fed through every way a stored file
// or a host state reaches it. Each must return (CTest's timeout bounds it), leave the state it found (or, when it
// is read, give a state that saves and reads back equivalent).
namespace
{
using ValidationRig::getState;

struct Processor
{
    Processor() : processor(ValidationRig::createProcessor()), frame(ValidationRig::asFrame(*processor)) {}
    std::unique_ptr<juce::AudioProcessor> processor;
    MultiFxFrame* frame;
    Product& product() const { return *frame->getProduct(); }
};

void removeIdentities(juce::XmlElement& xml)
{
    xml.removeAttribute("id");
    for (auto* child : xml.getChildIterator())
        removeIdentities(*child);
}

// The state as XML, without what differs between two processors that hold the same state: the identities of
// the instance and its objects, the last file (a start-up finds "init.xml" even when it does not read) and the current preset's
// name (a restored state has a current preset of its own).
std::unique_ptr<juce::XmlElement> comparable(const Processor& p)
{
    const auto block = getState(*p.processor);
    auto xml = AudioProcessorLight::readStateBlock(block.getData(), (int) block.getSize());
    EXPECT_NE(xml, nullptr);
    if (xml == nullptr)
        return std::make_unique<juce::XmlElement>("none");
    xml->removeAttribute("instanceid");
    removeIdentities(*xml);
    if (auto* list = xml->getChildByName("presetlistbase"))
    {
        list->removeAttribute("lastfile");
        if (auto* current = list->getFirstChildElement())
            current->removeAttribute("presetName");
    }
    return xml;
}

bool sameState(const Processor& a, const Processor& b)
{
    auto x = comparable(a), y = comparable(b);
    const bool same = x->isEquivalentTo(y.get(), false);
    if (! same)
        ADD_FAILURE() << x->toString() << "\n--- against ---\n" << y->toString();
    return same;
}

// The state's text holds exactly the element the frame made, and a fresh processor restored from it holds the
// same state.
void expectStateRoundTrips(const Processor& p)
{
    const auto made = p.frame->createStateXml();
    const auto block = getState(*p.processor);
    auto saved = AudioProcessorLight::readStateBlock(block.getData(), (int) block.getSize());
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isEquivalentTo(made.get(), false));
    Processor restored;
    restored.processor->setStateInformation(block.getData(), (int) block.getSize());
    EXPECT_TRUE(sameState(restored, p));
}

struct Input
{
    const char* what;
    std::string bytes;
    bool readable; // whether the readers take it (then it applies where it fits)
};

std::vector<Input> inputs()
{
    std::string deep = "<Halvork><presetlistbase type=\"Halvork\" lastfile=\"";
    for (int i = 0; i < 30000; ++i)
        deep += "/a";
    deep += "/p.xml\"><snapshots/></presetlistbase></Halvork>";
    // Nesting that a stray quote hides from a scan that takes it for the start of a value.
    std::string hiddenNesting = "<Halvork><a \"";
    for (int i = 0; i < 30000; ++i)
        hiddenNesting += "<b>";
    std::string overlong = " $\xc0\x80";
    overlong += std::string(8, '\x14');
    return {
        { "text beside children", "<preset type=\"Halvork\"><uistate>t<a><b/></a></uistate></preset>", true },
        { "cut short after C2", "<Halvork lastfile=\"/a/b\xc2", false },
        { "FF after a tag", "<e>\xff", false },
        { "instruction before text", "<a><?x?>t</a>", false },
        { "lastfile 30,000 folders deep", deep, true },
        { "instruction behind a stray quote", "<r><a \"<?x?>t\"/></r>", false },
        { "30,000 levels behind a stray quote", hiddenNesting, false },
        { "reference cut off at the end", "<preset type=\"Halvork\" name=\"&#x", false },
        { "reference beyond Unicode", "<preset type=\"Halvork\" name=\"&#x7FFFFFFF;\"/>", false },
        { "reference to a surrogate", "<preset type=\"Halvork\"><uistate>&#55296;</uistate></preset>", false },
        { "overlong NUL", overlong, false },
    };
}

enum class Route { presetFile, droppedFile, defaultFile, initFile, configFile, skinFile, hostState };
const std::pair<Route, const char*> routes[] = {
    { Route::presetFile, "preset file" }, { Route::droppedFile, "dropped file" }, { Route::defaultFile, "default.xml" },
    { Route::initFile, "init.xml" },      { Route::configFile, "config.xml" },    { Route::skinFile, "skin file" },
    { Route::hostState, "host state" },
};

void write(const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE(file.getParentDirectory().createDirectory());
    ASSERT_TRUE(file.replaceWithData(bytes.data(), bytes.size()));
}
} // namespace

TEST(HostileInputTable, EveryInputThroughEveryRouteReturnsAndKeepsOrSavesTheState)
{
    for (const auto& input : inputs())
    {
        for (const auto& [route, routeName] : routes)
        {
            SCOPED_TRACE(juce::String(input.what) + " as " + routeName);
            TemporaryDataFolders folders;
            std::unique_ptr<Processor> processor;

            if (route == Route::presetFile || route == Route::droppedFile || route == Route::hostState)
            {
                // A state of its own that a refused input must leave as it is.
                processor = std::make_unique<Processor>();
                processor->product().getUIState().setAttribute("view", "kept");
                const auto before = comparable(*processor);
                if (route == Route::presetFile)
                {
                    auto* list = processor->product().getPresetList();
                    write(list->getUserFolder().getChildFile("fuzz.xml"), input.bytes);
                    const auto files = list->getAllPresetFiles();
                    EXPECT_EQ(files.size(), input.readable ? 1 : 0);
                    if (! files.isEmpty())
                        EXPECT_NE(list->loadMenuChoice(1, files, processor->frame->getHistory()), nullptr);
                }
                else if (route == Route::droppedFile)
                {
                    // A file dropped from the desktop onto the preset bar: applied only when it reads as a preset.
                    auto* list = processor->product().getPresetList();
                    const auto dropped = folders.root.getChildFile("desktop/dropped.xml");
                    write(dropped, input.bytes);
                    if (list->isPresetFileOfThisType(dropped))
                        list->applyPreset(list->createPresetFromFile(dropped), processor->frame->getHistory(),
                                          XmlAble::presetMode);
                }
                else
                {
                    const auto block = stateBlockOf(input.bytes);
                    processor->processor->setStateInformation(block.getData(), (int) block.getSize());
                }
                if (! input.readable)
                    EXPECT_TRUE(comparable(*processor)->isEquivalentTo(before.get(), false));
            }
            else
            {
                // Read at start-up: a refused file starts the program as if there were none.
                Processor reference;
                const auto file = route == Route::defaultFile ? getUserDataFolder().getChildFile("Halvork/default.xml")
                                  : route == Route::initFile  ? getCommonDataFolder().getChildFile("Halvork/presets/init.xml")
                                  : route == Route::skinFile  ? getCommonDataFolder().getChildFile("Halvork/skins/default/skin.zoltskin")
                                                              : getCommonDataFolder().getChildFile("config.xml");
                write(file, input.bytes);
                processor = std::make_unique<Processor>();
                if (! input.readable)
                    EXPECT_TRUE(sameState(*processor, reference));
            }

            // No stored path too long to be one is taken as the last file.
            const auto lastFile = processor->product().getPresetList()->getLastFile();
            EXPECT_LE(lastFile.getFullPathName().getNumBytesAsUTF8(), 4096u);
            expectStateRoundTrips(*processor);
        }
    }
}

TEST(HostileInputTable, TextBesideChildrenInTheInterfaceStateAndASnapshotSavesAndReadsBack)
{
    TemporaryDataFolders folders;
    Processor processor;
    auto& product = processor.product();
    auto* list = product.getPresetList();
    auto& uistate = product.getUIState();
    uistate.addTextElement("t");
    uistate.createNewChildElement("a")->createNewChildElement("b");
    list->addSnapshot();
    list->getSnapshot(0)->addTextElement("between");
    list->getSnapshot(0)->createNewChildElement("c")->createNewChildElement("d")->setAttribute("e", "f");
    const juce::XmlElement expectedUi(uistate);
    const juce::XmlElement expectedSnapshot(*list->getSnapshot(0));

    const auto block = getState(*processor.processor);
    Processor restored;
    restored.processor->setStateInformation(block.getData(), (int) block.getSize());
    auto* restoredList = restored.product().getPresetList();
    EXPECT_TRUE(restored.product().getUIState().isEquivalentTo(&expectedUi, false));
    ASSERT_EQ(restoredList->getNumSnapshots(), 1);
    const juce::XmlElement& snapshot = *restoredList->getSnapshot(0);
    EXPECT_TRUE(snapshot.isEquivalentTo(&expectedSnapshot, false));
    expectStateRoundTrips(restored);

    // The default state holds the same and comes back at the next start.
    ASSERT_EQ(product.saveDefaultState(), Product::DefaultSave::written);
    Processor next;
    EXPECT_TRUE(next.product().getUIState().isEquivalentTo(&expectedUi, false));
}

// Text handed in from outside as JUCE makes strings of it (a host's text, the clipboard), bytes unchecked:
// overlong forms, surrogates and code points beyond Unicode are a failed conversion for every parameter kind,
// which keeps its value, and never reach a reader (JUCE miscounts such strings and writes past their end).
TEST(HostileInputTable, TextThatIsNotUtf8ReachesNoParameterTextReader)
{
    std::string overlong = " $\xc0\x80";
    overlong += std::string(8, '\x14');
    const std::string texts[] = { overlong, "4\xc1\xbf:1", " 12\xed\xa0\x80", "\xf4\x90\x80\x80 7" };

    ParameterList list;
    addEveryParameterKind(list);
    Processor processor;
    for (const auto& bytes : texts)
    {
        SCOPED_TRACE(juce::String::toHexString(bytes.data(), (int) bytes.size()));
        const auto text = juce::String::fromUTF8(bytes.data(), (int) bytes.size());
        for (auto* p : list.getParameters())
        {
            // A value away from the default and from 0, which a failed reading would give.
            p->setValue(nullptr, {}, true, p->getMinimum() + 0.75 * (p->getMaximum() - p->getMinimum()));
            EXPECT_EQ(ParameterTextInput::read(*p, text), p->getValue()) << p->getName();
        }
        for (auto* host : processor.processor->getParameters())
        {
            host->setValue(0.75f);
            EXPECT_EQ(host->getValueForText(text), host->getValue()) << host->getName(100);
        }
    }
}

// The shell's own settings file is read by JUCE before any reader of the program's: a file that JUCE could not
// get through (or that is not its settings at all) is set aside under another name, content and all, and JUCE
// then starts from no file; a settings file as the shell writes it is left for JUCE to read.
TEST(HostileInputTable, AnUnreadableShellSettingsFileIsSetAsideBeforeJuceReadsIt)
{
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    std::string nested = header + "<PROPERTIES>\n  <VALUE name=\"audioSetup\">";
    for (int i = 0; i < 30000; ++i)
        nested += "<a>";
    for (int i = 0; i < 30000; ++i)
        nested += "</a>";
    nested += "</VALUE>\n</PROPERTIES>\n";
    const std::string written = header + "<PROPERTIES>\n  <VALUE name=\"shouldMuteInput\" val=\"0\"/>\n</PROPERTIES>\n";

    struct Case
    {
        const char* what;
        std::string bytes;
        bool refused;
    };
    const Case cases[] = {
        { "as the shell writes it", written, false },
        { "30,000 nested elements", nested, true },
        { "instruction behind a stray quote", "<PROPERTIES><VALUE name=\"a\" \"<?x?>t\"/></PROPERTIES>", true },
        { "overlong NUL", "<PROPERTIES><VALUE name=\"a\" val=\"\xc0\x80\"/></PROPERTIES>", true },
        { "an instruction behind a stray quote in a value",
          "<PROPERTIES><VALUE name=\"audioSetup\" val=\"&lt;r&gt;&lt;a &quot;&lt;?x?&gt;t&quot;/&gt;&lt;/r&gt;\"/></PROPERTIES>", true },
        { "a value's element after text", "<PROPERTIES><VALUE name=\"x\"><a>t<b><c/></b></a></VALUE></PROPERTIES>", true },
        { "values that are no markup", header + "<PROPERTIES><VALUE name=\"lastStateFile\" val=\"/a&lt;b\"/>"
          "<VALUE name=\"filterState\" val=\"VkMyIQ==\"/><VALUE name=\"shouldMuteInput\" val=\"0\"/></PROPERTIES>", false },
        { "another root", header + "<preset type=\"Halvork\"/>\n", true },
        { "JUCE's binary form", std::string("PORP\1\0\0\0a\0b\0", 12), true },
        { "blank", "\n", true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TemporaryDataFolders folders;
        juce::PropertiesFile::Options options;
        options.applicationName = "Halvork";
        options.filenameSuffix = ".settings";
        options.folderName = "~/.config";
        const auto file = options.getDefaultFile();
        ASSERT_EQ(file, folders.home.getChildFile(".config/Halvork.settings"));
        write(file, c.bytes);

        const auto check = ShellSettings::setAsideIfUnreadable(file);
        EXPECT_EQ(check.refused, c.refused);
        juce::PropertiesFile settings(options);
        if (c.refused)
        {
            EXPECT_FALSE(file.exists());
            EXPECT_EQ(check.keptAs, folders.home.getChildFile(".config/Halvork.settings.unreadable"));
            juce::MemoryBlock kept;
            EXPECT_TRUE(check.keptAs.loadFileAsData(kept));
            EXPECT_EQ(std::string(static_cast<const char*>(kept.getData()), kept.getSize()), c.bytes);
            EXPECT_TRUE(ShellSettings::describe(check).contains(check.keptAs.getFullPathName()));
            EXPECT_EQ(settings.getAllProperties().size(), 0);
        }
        else
        {
            EXPECT_TRUE(file.existsAsFile());
            EXPECT_EQ(check.keptAs, juce::File());
            EXPECT_TRUE(ShellSettings::describe(check).isEmpty());
            EXPECT_EQ(settings.getValue("shouldMuteInput"), "0");
        }
    }

    // A name already taken is not overwritten, and what is not a plain file (a pipe JUCE would wait on for
    // ever) is set aside too.
    TemporaryDataFolders folders;
    const auto file = folders.home.getChildFile(".config/Halvork.settings");
    write(file.getSiblingFile("Halvork.settings.unreadable"), "first");
    ASSERT_EQ(mkfifo(file.getFullPathName().toRawUTF8(), 0600), 0);
    const auto check = ShellSettings::setAsideIfUnreadable(file);
    EXPECT_TRUE(check.refused);
    EXPECT_EQ(check.keptAs, file.getSiblingFile("Halvork.settings.unreadable-2"));
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.getSiblingFile("Halvork.settings.unreadable").loadFileAsString(), "first");

    // JUCE's own leftovers of killed saves beside the settings file go at start; others' files stay.
    const auto before = juce::Time::getCurrentTime() - juce::RelativeTime::minutes(5);
    const auto make = [&](const char* name) {
        const auto made = file.getSiblingFile(name);
        write(made, "x");
        EXPECT_TRUE(made.setLastModificationTime(before));
        return made;
    };
    const juce::File stale[] = { make("Halvork_temp1a2b3c4d.settings"), make("Halvork_temp7f2(2).settings") };
    const juce::File others[] = { make("Other_temp1a2b3c4d.settings"), make("Halvork_tempnote.settings"),
                                  make("Halvork_temp1a2b.xml") };
    EXPECT_EQ(ShellSettings::removeStaleTemporaryFiles(file, juce::Time::getCurrentTime()), 2);
    for (const auto& f : stale)
        EXPECT_FALSE(f.exists()) << f.getFileName();
    for (const auto& f : others)
        EXPECT_TRUE(f.exists()) << f.getFileName();
}

// Reading stored XML takes time in proportion to its size, whatever it holds: four times the references take at
// most about four times as long (a ratio within one run), also when they are all in one attribute value, which
// JUCE's parser reads in time that grows with the square of their number.
TEST(HostileInputTable, ReadingTakesTimeInProportionToTheNumberOfReferences)
{
    const auto text = [](int references, int perValue, bool inText) {
        std::string t = "<preset type=\"Halvork\"";
        if (inText)
            t += "><uistate>";
        for (int i = 0, value = 0; i < references; ++i)
        {
            if (! inText && i % perValue == 0)
                t += std::string(i == 0 ? "" : "\"") + " a" + std::to_string(value++) + "=\"";
            t += "&amp;";
        }
        t += inText ? "</uistate></preset>" : "\"/>";
        return juce::String::fromUTF8(t.data(), (int) t.size());
    };
    const auto seconds = [](const juce::String& t) {
        double best = 1e9;
        for (int k = 0; k < 3; ++k)
        {
            const auto start = std::chrono::steady_clock::now();
            StoredXml::parseText(t);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // Below a millisecond the clock and the scheduler say more than the reader.
        return std::max(best, 1e-3);
    };
    struct Shape
    {
        const char* what;
        int perValue;
        bool inText;
    };
    const Shape shapes[] = { { "all in one value", 1 << 30, false }, { "values of 50,000", 50000, false },
                             { "all in text", 0, true } };
    const int n = 400000;
    for (const auto& shape : shapes)
    {
        const double small = seconds(text(n, shape.perValue, shape.inText));
        const double large = seconds(text(4 * n, shape.perValue, shape.inText));
        RecordProperty(shape.what, juce::String(large / small, 2).toStdString());
        EXPECT_LT(large / small, 8.0) << shape.what << ": " << small << " s, then " << large << " s";
    }
}
