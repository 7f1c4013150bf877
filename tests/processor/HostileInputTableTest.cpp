#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <string>

#include "AudioProcessorLight.h"
#include "DataFolders.h"
#include "MultiFxFrame.h"
#include "PresetListBase.h"
#include "Product.h"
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
    return {
        { "text beside children", "<preset type=\"Halvork\"><uistate>t<a><b/></a></uistate></preset>", true },
        { "cut short after C2", "<Halvork lastfile=\"/a/b\xc2", false },
        { "FF after a tag", "<e>\xff", false },
        { "instruction before text", "<a><?x?>t</a>", false },
        { "lastfile 30,000 folders deep", deep, true },
    };
}

enum class Route { presetFile, defaultFile, initFile, configFile, hostState };
const std::pair<Route, const char*> routes[] = {
    { Route::presetFile, "preset file" }, { Route::defaultFile, "default.xml" }, { Route::initFile, "init.xml" },
    { Route::configFile, "config.xml" },  { Route::hostState, "host state" },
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

            if (route == Route::presetFile || route == Route::hostState)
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
