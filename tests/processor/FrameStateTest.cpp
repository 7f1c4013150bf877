/*
 * Checks what the whole processor writes into its state block and what it takes back from one.
 * Most tests follow one path: set values on one frame, take the block with stateOf(), restore it
 * into another frame and compare values or bytes. Others hand the frame broken blocks, or load,
 * step and undo presets and ask the preset list whether the preset still reads as unchanged. Each
 * test runs with temporary data folders, and those that need the shipped presets call
 * useShippedData() before they make a frame.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "support/ChangeCounter.h"
#include "support/TemporaryDataFolders.h"
#include "support/XmlAttributeNames.h"
#include "DataFolders.h"
#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "PresetListBase.h"
#include "StoredXml.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
// The plugin's factory returns a plain juce::AudioProcessor. Ownership moves to a pointer of the
// derived type: release() gives the object up without deleting it, so that one owner remains. The
// check is an EXPECT because googletest's ASSERT macros only work in functions that return void.
std::unique_ptr<MultiFxFrame> makeProcessor()
{
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    auto* frame = dynamic_cast<MultiFxFrame*>(processor.get());
    EXPECT_NE(frame, nullptr);
    processor.release();
    return std::unique_ptr<MultiFxFrame>(frame);
}

juce::MemoryBlock stateOf(juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation(block);
    return block;
}

// Something to undo, so that a restore can be seen to clear the history.
struct Nothing : juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};

void fillHistory(ZOLTHistory& history)
{
    history.beginNewTransaction("edit");
    // The undo manager takes ownership of the action. It records an action only if its perform()
    // returns true, which is why Nothing reports success.
    history.perform(new Nothing());
    ASSERT_TRUE(history.canUndo());
}

// Commands in two categories, for the key mappings and the menus.
struct Commands : juce::ApplicationCommandTarget
{
    // Numbered from 1 because JUCE uses 0 for "no command", which is also what a lookup of an
    // unmapped key returns.
    enum { undoCommand = 1, redoCommand, fullscreenCommand };
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& commands) override
    {
        commands.addArray({ undoCommand, redoCommand, fullscreenCommand });
    }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        if (id == undoCommand)
            info.setInfo("undo", "undo the last edit", "edit", 0);
        else if (id == redoCommand)
            info.setInfo("redo", "redo the last undone edit", "edit", 0);
        else
            info.setInfo("fullscreen", "toggle fullscreen", "view", 0);
    }
    bool perform(const InvocationInfo&) override { return true; }
};

// Points the shipped data at the folder the build copies next to the tests (the temporary folders put the
// variable back afterwards).
juce::File useShippedData()
{
    // Found from the running program's own path, so the working directory the tests are started in
    // does not matter.
    const auto shipped = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                             .getParentDirectory()
                             .getChildFile("ZOLT");
    // The 1 overwrites a value that is already set. This has to come before the frame is made,
    // since a new frame already looks for its initial preset.
    setenv("ZOLT_DATA_DIR", shipped.getFullPathName().toRawUTF8(), 1);
    return shipped;
}

struct FrameState : ::testing::Test
{
    // Made before each test body and removed after it. The frames are locals of the body, so they
    // are gone before their folders are.
    TemporaryDataFolders folders;
};
}

TEST_F(FrameState, ElementHoldsTheFrameValuesInOrder)
{
    auto frame = makeProcessor();
    frame->guiWidth = 1000;
    frame->guiHeight = 600;
    auto state = frame->createStateXml();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getTagName(), frame->getName());
    ASSERT_GT(state->getNumChildElements(), 0);
    EXPECT_EQ(state->getChildElement(0)->getTagName(), "KEYMAPPINGS");

    const auto names = attributeNames(*state);
    ASSERT_GE(names.size(), 4u);
    // Only the first four attributes and their order are fixed here; others may follow them.
    EXPECT_EQ(std::vector<juce::String>(names.begin(), names.begin() + 4),
              std::vector<juce::String>({ "instanceid", "guiw", "guih", "bypassed" }));
    EXPECT_EQ(state->getStringAttribute("instanceid"), frame->getIdText());
    EXPECT_EQ(state->getStringAttribute("instanceid").length(), 32);
    EXPECT_EQ(state->getStringAttribute("guiw"), "1000");
    EXPECT_EQ(state->getStringAttribute("guih"), "600");
    EXPECT_EQ(state->getStringAttribute("bypassed"), "0");

    // The key mappings take the first place among the children, so the help switch is the second.
    auto* help = state->getChildElement(1);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getStringAttribute("name"), "showHelp");
}

TEST_F(FrameState, RoundTripIntoANewProcessorBringsBackTheFrameValues)
{
    auto first = makeProcessor();
    first->guiWidth = 1234;
    first->guiHeight = 777;
    // Each value set here differs from what a new frame is expected to hold, so that a restore
    // which does nothing cannot pass.
    first->showHelp.setValue(nullptr, {}, true, 1.0);
    first->setBypassed(true);
    const auto blob = stateOf(*first);

    auto second = makeProcessor();
    fillHistory(*second->getHistory());
    ChangeCounter frameChanges(*second);
    ChangeCounter powerChanges(second->power);
    // Counting starts after construction, so only what the restore itself sends is counted.
    frameChanges.reset();
    powerChanges.reset();
    second->setStateInformation(blob.getData(), (int) blob.getSize());

    EXPECT_EQ(second->guiWidth, 1234);
    EXPECT_EQ(second->guiHeight, 777);
    EXPECT_EQ(second->showHelp.getValue(), 1.0);
    EXPECT_TRUE(second->isBypassed());
    EXPECT_EQ(second->getId(), first->getId());
    EXPECT_FALSE(second->getHistory()->canUndo());
    EXPECT_FALSE(second->getHistory()->canRedo());
    // The bypass goes from off to on once, so the power parameter must report exactly one change,
    // however many values the restore sets.
    EXPECT_EQ(powerChanges.deliver(), 1);
    EXPECT_GE(frameChanges.deliver(), 1);
    // A restore that suspends processing while it works has to resume it before it returns.
    EXPECT_FALSE(second->isSuspended());

    // From the second round trip on, what is written after a restore is what was restored.
    const auto again = stateOf(*second);
    auto third = makeProcessor();
    third->setStateInformation(again.getData(), (int) again.getSize());
    EXPECT_TRUE(stateOf(*third) == again) << stateOf(*third).toString() << "\n---\n" << again.toString();

    // The same bypass as now is no bypass change.
    powerChanges.reset();
    second->setStateInformation(blob.getData(), (int) blob.getSize());
    EXPECT_EQ(powerChanges.deliver(), 0);
}

TEST_F(FrameState, MissingOrUnusableAttributesKeepTheCurrentValues)
{
    auto frame = makeProcessor();
    frame->guiWidth = 950;
    frame->guiHeight = 650;
    frame->showHelp.setValue(nullptr, {}, true, 1.0);
    const auto id = frame->getId();

    // All cases run on the same frame, so each starts from what the one before left. The last is
    // the only one that changes anything: its height of 500 is taken while the width stays at 950.
    // It comes last because the others expect 650.
    struct Case { const char* xml; int width, height; };
    const Case cases[] = {
        { "<Halvork/>", 950, 650 },
        { "<Halvork guiw=\"0\" guih=\"-20\"/>", 950, 650 },
        { "<Halvork guiw=\"100000000\" guih=\"abc\"/>", 950, 650 },
        { "<Halvork guih=\"500\"/>", 950, 500 },
    };
    for (const auto& c : cases)
    {
        frame->setStateFromXml(*juce::parseXML(juce::String(c.xml)));
        EXPECT_EQ(frame->guiWidth, c.width) << c.xml;
        EXPECT_EQ(frame->guiHeight, c.height) << c.xml;
        EXPECT_EQ(frame->showHelp.getValue(), 1.0) << c.xml;
        EXPECT_FALSE(frame->isBypassed()) << c.xml;
        EXPECT_EQ(frame->getId(), id) << c.xml;
    }
}

TEST_F(FrameState, KeyMappingsRestoreOnlyFromTheirOwnElement)
{
    auto frame = makeProcessor();
    Commands commands;
    frame->registerAllCommandsForTarget(&commands);
    auto* mappings = frame->getKeyMappings();
    const juce::KeyPress ctrlU('u', juce::ModifierKeys::ctrlModifier, 0);
    mappings->addKeyPress(Commands::undoCommand, ctrlU);
    // Taken while the key is mapped; the last part of the test restores from this element.
    auto withMapping = frame->createStateXml();

    // An element with children but no key mappings must not be read as "no mappings", which would
    // wipe the user's keys.
    auto foreign = juce::parseXML("<Halvork><other/></Halvork>");
    frame->setStateFromXml(*foreign);
    EXPECT_EQ(mappings->findCommandForKeyPress(ctrlU), Commands::undoCommand);

    // The key is cleared first, so that finding it again can only come from the restore.
    mappings->clearAllKeyPresses(Commands::undoCommand);
    EXPECT_EQ(mappings->findCommandForKeyPress(ctrlU), 0);
    frame->setStateFromXml(*withMapping);
    EXPECT_EQ(mappings->findCommandForKeyPress(ctrlU), Commands::undoCommand);
}

TEST_F(FrameState, ResetKeepsValuesAndEmptiesTheHistory)
{
    auto frame = makeProcessor();
    frame->showHelp.setValue(nullptr, {}, true, 1.0);
    fillHistory(*frame->getHistory());
    const auto before = stateOf(*frame);

    // Counts direct calls. A change message sent the asynchronous way would need the message loop,
    // which does not run between the reset and the check, so it would not be counted.
    struct Synchronous : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } listener;
    frame->addChangeListener(&listener);
    EXPECT_TRUE(frame->resetProduct());
    EXPECT_EQ(listener.count, 2) << "sent synchronously, before and after";
    // The listener is a local, so it is taken off before it goes out of scope and leaves the frame
    // with a dangling pointer.
    frame->removeChangeListener(&listener);

    EXPECT_FALSE(frame->getHistory()->canUndo());
    // Byte for byte the same state: a reset drops the undo steps and nothing that is saved.
    EXPECT_TRUE(stateOf(*frame) == before);
}

TEST_F(FrameState, MenusListTheCommandsByCategory)
{
    auto frame = makeProcessor();
    Commands commands;
    frame->registerAllCommandsForTarget(&commands);
    EXPECT_EQ(frame->getMenuBarNames(), juce::StringArray({ "edit", "view" }));

    const auto edit = frame->getMenuForIndex(0, "edit");
    std::vector<int> ids;
    // The iterator stands before the first item, so next() has to be called before getItem().
    for (juce::PopupMenu::MenuItemIterator it(edit); it.next();)
    {
        ids.push_back(it.getItem().itemID);
        // An item that carries the command manager is run through it; without one, a click would
        // only return the item's number.
        EXPECT_EQ(it.getItem().commandManager, frame.get());
    }
    EXPECT_EQ(ids, std::vector<int>({ Commands::undoCommand, Commands::redoCommand }));
    EXPECT_EQ(frame->getMenuForIndex(1, "view").getNumItems(), 1);
    // There are two categories, so index 2 is past the end and gives an empty menu.
    EXPECT_EQ(frame->getMenuForIndex(2, "none").getNumItems(), 0);
}

// Feeds about 16500 damaged blocks to one frame and compares its whole state after each. A block
// need not be refused to pass: one that still reads as the same state changes nothing either. The
// frame is not set back between blocks, so the first one that changes a value stops the test and
// is named.
TEST_F(FrameState, BrokenStateBlobsChangeNothing)
{
    const unsigned seed = 20261231u;
    // The seed is fixed, so each run makes the same blocks, and printed, so that a failure can be
    // matched to its input.
    std::cout << "state fuzz seed " << seed << std::endl;
    std::mt19937 rng(seed);

    auto frame = makeProcessor();
    frame->guiWidth = 1111;
    frame->showHelp.setValue(nullptr, {}, true, 1.0);
    // A state that restores to itself, so that any change a blob makes shows in the bytes.
    const auto first = stateOf(*frame);
    frame->setStateInformation(first.getData(), (int) first.getSize());
    const auto before = stateOf(*frame);
    ASSERT_GT(before.getSize(), 9u);
    // JUCE's block is four bytes of magic number, four of text length, the text and a closing
    // zero. The text thus starts at 8 and is 9 bytes shorter than the block.
    const juce::String text = juce::String::fromUTF8((const char*) before.getData() + 8, (int) before.getSize() - 9);

    // The same header as a real state, with the text that follows it.
    auto withHeader = [&](const juce::String& body) {
        juce::MemoryBlock b;
        juce::MemoryOutputStream out(b, false);
        // The magic number is copied from a real block, and the length is counted in UTF-8 bytes,
        // not characters, so only the text itself can be at fault.
        out.writeInt(*(const int*) before.getData());
        out.writeInt((int) body.getNumBytesAsUTF8());
        out << body;
        out.writeByte(0);
        // The stream lets the block grow ahead of what is written; the flush trims it to its true
        // size before it is returned.
        out.flush();
        return b;
    };

    std::vector<juce::MemoryBlock> blobs;
    // The empty block, which random sizes would seldom give.
    blobs.emplace_back();
    for (int i = 0; i < 12000; ++i)
    {
        juce::MemoryBlock b((size_t) (rng() % 2000u));
        for (size_t k = 0; k < b.getSize(); ++k)
            b[k] = (char) (rng() & 0xff);
        // Every second random block that is long enough gets the real magic number. Without it
        // nearly all would fall at the first check and the length and the text would never be
        // looked at.
        if (i % 2 == 0 && b.getSize() >= 8)
            b.copyFrom(before.getData(), 0, 4);
        blobs.push_back(b);
    }
    for (int i = 0; i < 1500; ++i)
    {
        // From 1 to one byte less than the whole: the remainder is at most size - 2, and 1 is
        // added. A full block is never made here.
        const auto cut = 1 + rng() % (before.getSize() - 1);
        blobs.emplace_back(before.getData(), cut);
        // Cut short inside the text, with a header that agrees with the cut.
        blobs.push_back(withHeader(text.substring(0, (int) (rng() % (unsigned) (text.length() - 1)))));
    }
    for (int i = 0; i < 1500; ++i)
    {
        // A well-framed block whose XML is broken: a tag left open, a stray "<</", or a document type.
        auto broken = text;
        // Only the second kind uses this position, but it is drawn each time so that the random
        // sequence does not depend on the kind.
        const int at = (int) (rng() % (unsigned) text.length());
        switch (i % 3)
        {
            // The first element that closes itself loses its slash, so its tag stays open to the
            // end of the text.
            case 0: broken = text.replaceFirstOccurrenceOf("/>", ">"); break;
            case 1:
            {
                // Between two tags, where no text may hold a "<".
                const int after = text.indexOfChar(at, '>') + 1;
                broken = text.substring(0, after) + "<</" + text.substring(after);
                break;
            }
            // Everything up to the end of the XML declaration is replaced with the document type,
            // which names an entity that would have to be read from an endless device.
            default: broken = "<!DOCTYPE x [<!ENTITY e SYSTEM \"/dev/zero\">]>" + text.fromFirstOccurrenceOf("?>", false, false); break;
        }
        blobs.push_back(withHeader(broken));
    }

    for (size_t i = 0; i < blobs.size(); ++i)
    {
        frame->setStateInformation(blobs[i].getData(), (int) blobs[i].getSize());
        const auto after = stateOf(*frame);
        ASSERT_TRUE(after == before) << "blob " << i << " of " << blobs[i].getSize() << " bytes, seed " << seed << "\n"
                                 << juce::String::fromUTF8((const char*) blobs[i].getData() + 8, (int) blobs[i].getSize() - 8)
                                 << "\n" << juce::String::fromUTF8((const char*) after.getData() + 8, (int) after.getSize() - 8)
                                 << "\n" << text;
    }
    EXPECT_FALSE(frame->isSuspended());
}

namespace
{
// The values as stored text gives them back: equal to about 1e-15.
void expectSameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    // An ASSERT, as the loop reads both lists by the index of the first. It leaves this function
    // only; the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    // The tolerance grows with the value: 1e-12 around 0, and about 1e-9 around 1000.
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1.0e-12 * (1.0 + std::abs(b[i]))) << "host parameter " << i;
}

std::vector<double> hostValues(MultiFxFrame& frame)
{
    std::vector<double> values;
    auto& list = frame.getPluginParameters();
    for (int i = 0; i < list.size(); ++i)
        values.push_back(list.getUnchecked(i)->getValue());
    return values;
}

// Every host parameter to its own value inside its range.
void setHostParameters(MultiFxFrame& frame, double position)
{
    // Parameter i goes to position + 0.137 * i of its range, wrapped to stay below 1. With
    // position 0.2 the parameter at index 6 would get 1.022, which becomes 0.022. Neighbours
    // differ, so values restored to the wrong parameter show up.
    auto& list = frame.getPluginParameters();
    for (int i = 0; i < list.size(); ++i)
        list.getUnchecked(i)->setNormalised(nullptr, true, std::fmod(position + 0.137 * i, 1.0));
}
}

TEST_F(FrameState, RoundTripBringsBackTheProductItsPresetListAndSnapshots)
{
    auto first = makeProcessor();
    auto* product = first->getMultiFxProduct();
    ASSERT_NE(product, nullptr);
    auto* list = product->getPresetList();
    ASSERT_NE(list, nullptr) << "the product carries a preset list";
    ASSERT_GT(first->getPluginParameters().size(), 0);

    // Three positions keep three things apart: 0.2 goes into the preset file, 0.5 into the
    // snapshot and 0.7 stays as the current state. A restore that mixes them up cannot pass.
    setHostParameters(*first, 0.2);
    auto* saved = list->saveToFile(list->getUserFolder().getChildFile("mine"));
    ASSERT_NE(saved, nullptr);
    setHostParameters(*first, 0.5);
    list->addSnapshot();
    setHostParameters(*first, 0.7);
    product->getUIState().createNewChildElement("view")->setAttribute("open", 1);
    product->getOpenGLParameter().setValue(nullptr, {}, true, 1.0);
    product->getHelpDelayParameter().setValue(nullptr, {}, true, 1.25);
    product->getSkin().setScale(1.5, false);
    product->getSkin().setShowPopups(true);
    auto& realtime = product->getElement()->getRealtimeOverSampler();
    realtime.getRatioParameter().setValue(nullptr, {}, true, 2.0);
    const auto blob = stateOf(*first);

    auto second = makeProcessor();
    // A fresh history is empty anyway, so it needs an entry before the restore can be seen to
    // clear it.
    fillHistory(*second->getHistory());
    second->setStateInformation(blob.getData(), (int) blob.getSize());
    auto* restored = second->getMultiFxProduct();

    // Compared with a tolerance because the values went through text; the settings below are short
    // decimals and come back exactly.
    expectSameValues(hostValues(*second), hostValues(*first));
    EXPECT_TRUE(restored->getUIState().isEquivalentTo(&product->getUIState(), false));
    EXPECT_EQ(restored->getOpenGLParameter().getValue(), 1.0);
    EXPECT_EQ(restored->getHelpDelayParameter().getValue(), 1.25);
    EXPECT_EQ(restored->getSkin().getScale(), 1.5);
    EXPECT_TRUE(restored->getSkin().isShowingPopups());
    EXPECT_EQ(restored->getSkinFile(), product->getSkinFile());
    EXPECT_EQ(restored->getElement()->getRealtimeOverSampler().getRatioParameter().getValue(), 2.0);
    EXPECT_EQ(second->getId(), first->getId());
    EXPECT_FALSE(second->getHistory()->canUndo());

    auto* restoredList = restored->getPresetList();
    // The list still points at the saved file although the current values are no longer those in
    // it: the file holds 0.2 and the state 0.7.
    EXPECT_EQ(restoredList->getLastFile(), saved->getFile());
    ASSERT_EQ(restoredList->getNumSnapshots(), 1);
    EXPECT_TRUE(restoredList->getSnapshot(0)->isEquivalentTo(*list->getSnapshot(0)));
    // The time is checked on its own, so that a restored snapshot keeps when it was taken and does
    // not get the time of the restore.
    EXPECT_EQ(restoredList->getSnapshot(0)->getStringAttribute("time"), list->getSnapshot(0)->getStringAttribute("time"));
    EXPECT_FALSE(restoredList->isUnchanged()) << "the state differs from the saved file";

    // From the second round trip on the bytes stay the same.
    const auto again = stateOf(*second);
    auto third = makeProcessor();
    third->setStateInformation(again.getData(), (int) again.getSize());
    EXPECT_TRUE(stateOf(*third) == again);
}

TEST_F(FrameState, UndoingAPresetLoadRestoresTheStateBeforeIt)
{
    auto frame = makeProcessor();
    auto* list = frame->getMultiFxProduct()->getPresetList();
    ASSERT_NE(list, nullptr);
    setHostParameters(*frame, 0.3);
    // Saved under a bare name; the file is then opened below as "loaded.xml", so the save adds the
    // ending.
    ASSERT_NE(list->saveToFile(list->getUserFolder().getChildFile("loaded")), nullptr);
    const auto loadedValues = hostValues(*frame);
    setHostParameters(*frame, 0.8);
    const auto before = hostValues(*frame);
    // If both sets of values were equal, the undo and the redo below would prove nothing.
    ASSERT_NE(before, loadedValues);

    auto& history = *frame->getHistory();
    history.beginNewTransaction("change preset");
    // The history owns the action and performs it at once, so the preset is loaded when this
    // returns.
    ASSERT_TRUE(history.perform(new PresetListBase::UndoablePresetChange(
        *list, list->getUserFolder().getChildFile("loaded.xml"))));
    expectSameValues(hostValues(*frame), loadedValues);
    ASSERT_TRUE(history.undo());
    // The values at 0.8 were never saved to a file, so the action itself has to hold the state
    // from before the load.
    expectSameValues(hostValues(*frame), before);
    ASSERT_TRUE(history.redo());
    expectSameValues(hostValues(*frame), loadedValues);
}

TEST_F(FrameState, TheProductsListIsNamedAfterItAndFedByIt)
{
    auto frame = makeProcessor();
    auto* product = frame->getMultiFxProduct();
    auto* list = product->getPresetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getType(), product->getName());
    EXPECT_EQ(list->getUserFolder(), getUserDataFolder().getChildFile(product->getName() + "/presets"));
    // The product is reached through different base classes, whose addresses within one object can
    // differ. The casts compare each pointer as the type the list returns.
    EXPECT_EQ(list->getPresetSource(), static_cast<PresetSource*>(product));
    EXPECT_EQ(list->getProduct(), static_cast<Product*>(product));

    // A preset file of the product is listed, under its name, and stepping loads it.
    setHostParameters(*frame, 0.4);
    auto* saved = list->saveToFile(list->getUserFolder().getChildFile("first"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getStringAttribute("type"), product->getName());
    EXPECT_TRUE(list->isPresetFileOfThisType(saved->getFile()));
    // Right after a save the current values are those in the file.
    EXPECT_TRUE(list->isUnchanged());
}

TEST_F(FrameState, ShippedFactoryPresetsAreListedSteppedAndReadAsUnchanged)
{
    const auto shipped = useShippedData();
    auto frame = makeProcessor();
    auto* list = frame->getMultiFxProduct()->getPresetList();
    const auto init = shipped.getChildFile(frame->getName() + "/presets/init.xml");
    ASSERT_TRUE(init.existsAsFile());
    // A new frame starts on the init preset without being told to.
    EXPECT_EQ(list->getLastFile(), init);
    ASSERT_NE(list->getCurrentPreset(), nullptr);

    const auto files = list->getAllPresetFiles();
    // The user's folder is empty in this test, so the list holds just the shipped files.
    EXPECT_EQ(files.size(), init.getParentDirectory().getNumberOfChildFiles(juce::File::findFiles, "*.xml"));
    auto& history = *frame->getHistory();
    // Loaded without a history, so this step cannot be undone; it is where the undo steps at the
    // end must stop.
    list->applyPreset(list->createPresetFromFile(files[0]), nullptr, 1);
    // The loop has no end of its own: it runs until the list says there is no next file, and i
    // follows along in the list of files.
    for (int i = 0;; ++i)
    {
        EXPECT_TRUE(list->isUnchanged()) << files[i].getFileName() << " reads as changed right after its load";
        if (! list->hasNextFile())
            break;
        // One transaction for each step. Without it the loads would join into one, and a single
        // undo would take them all back.
        history.beginNewTransaction("change preset");
        list->loadNextPreset(&history);
        EXPECT_EQ(list->getLastFile(), files[i + 1]);
    }
    auto* first = frame->getPluginParameters().getUnchecked(0);
    // Jumps to the end of the range that lies farther away, so the value changes wherever the
    // preset left it: 0.7 goes to 0 and 0.5 goes to 1.
    first->setNormalised(nullptr, true, first->getNormalised() > 0.5 ? 0.0 : 1.0);
    // Change messages reach the list through the message loop, which does not run here, so the
    // callback is called directly to make the list compare again.
    list->changeListenerCallback(nullptr);
    EXPECT_FALSE(list->isUnchanged()) << "an edit after the load";

    // Every step back, to the first file.
    while (history.canUndo())
        history.undo();
    EXPECT_EQ(list->getCurrentPreset()->getStringAttribute("presetName"), files[0].getFileNameWithoutExtension());
}

// The editor's scale and the pop-up switch are the window's, not the sound's: a preset load never applies
// them, so changing them leaves the preset unchanged (its name not dimmed).
TEST_F(FrameState, ResizingTheEditorOrSwitchingPopupsLeavesThePresetUnchanged)
{
    const auto shipped = useShippedData();
    auto frame = makeProcessor();
    auto* list = frame->getMultiFxProduct()->getPresetList();
    const auto files = list->getAllPresetFiles();
    ASSERT_FALSE(files.isEmpty());
    ASSERT_NE(list->applyPreset(list->createPresetFromFile(files[0]), nullptr, 1), nullptr);
    ASSERT_TRUE(list->isUnchanged());
    auto& skin = frame->getMultiFxProduct()->getSkin();
    skin.setScale(1.37, true);
    skin.setShowPopups(! skin.isShowingPopups());
    // Makes the list compare again; without this the check below would only repeat the earlier
    // answer.
    list->changeListenerCallback(nullptr);
    EXPECT_TRUE(list->isUnchanged());
}

TEST_F(FrameState, TheMostSnapshotsOfTheLargestPresetMakeAStateThatReadsBackWhole)
{
    useShippedData();
    auto frame = makeProcessor();
    auto* list = frame->getMultiFxProduct()->getPresetList();
    auto files = list->getAllPresetFiles();
    ASSERT_FALSE(files.isEmpty());
    // Largest first, so files[0] gives the biggest snapshots and with them the biggest state.
    std::sort(files.begin(), files.end(), [](const juce::File& a, const juce::File& b) { return a.getSize() > b.getSize(); });
    ASSERT_NE(list->applyPreset(list->createPresetFromFile(files[0]), nullptr, 1), nullptr);

    EXPECT_TRUE(list->canAddSnapshot());
    EXPECT_EQ(list->getSnapshotRefusal(), juce::String());
    for (int i = 0; i < PresetListBase::maxSnapshots; ++i)
        ASSERT_TRUE(list->addSnapshot()) << i;
    // The texts and indexes below are written for 1000, so a changed limit stops the test here and
    // not at some later line.
    ASSERT_EQ(PresetListBase::maxSnapshots, 1000);

    // At the limit nothing is added, and the list says why.
    EXPECT_FALSE(list->canAddSnapshot());
    EXPECT_TRUE(list->getSnapshotRefusal().contains("1000")) << list->getSnapshotRefusal();
    EXPECT_FALSE(list->addSnapshot());
    EXPECT_EQ(list->getNumSnapshots(), 1000);

    const auto blob = stateOf(*frame);
    // A state has to stay under the size the reader accepts, or a full session could be saved but
    // never opened again.
    EXPECT_LT((juce::int64) blob.getSize(), StoredXml::maximumFileSize);
    auto second = makeProcessor();
    second->setStateInformation(blob.getData(), (int) blob.getSize());
    auto* restored = second->getMultiFxProduct()->getPresetList();
    ASSERT_EQ(restored->getNumSnapshots(), 1000);
    EXPECT_TRUE(restored->getSnapshot(999)->isEquivalentTo(*list->getSnapshot(999)));

    // Recall, delete and clear go on working at the limit.
    auto* first = second->getPluginParameters().getUnchecked(0);
    // All snapshots were taken from the same values, so what the parameter holds now is also what
    // the last snapshot holds. It is then moved away, and the recall has to bring it back.
    const double held = first->getValue();
    first->setNormalised(nullptr, true, first->getNormalised() > 0.5 ? 0.0 : 1.0);
    restored->recallSnapshot(999, nullptr);
    EXPECT_EQ(first->getValue(), held);
    restored->removeSnapshot(0);
    EXPECT_EQ(restored->getNumSnapshots(), 999);
    // 999 is one below the limit, so there is room for exactly one more.
    EXPECT_TRUE(restored->canAddSnapshot());
    EXPECT_TRUE(restored->addSnapshot());
    restored->clearSnapshots();
    EXPECT_EQ(restored->getNumSnapshots(), 0);
}

TEST_F(FrameState, AStoredStateWithMoreSnapshotsThanTheListTakesIsReadWhole)
{
    auto frame = makeProcessor();
    auto* list = frame->getMultiFxProduct()->getPresetList();
    ASSERT_TRUE(list->addSnapshot());
    auto state = frame->createStateXml();
    ASSERT_NE(state, nullptr);
    auto* stored = state->getChildByName("presetlistbase");
    ASSERT_NE(stored, nullptr);
    auto* snapshots = stored->getChildByName("snapshots");
    ASSERT_NE(snapshots, nullptr);
    // A copy, not a reference, as children are added to the same parent in the loop below.
    const juce::XmlElement one(*snapshots->getFirstChildElement());
    // Starts at 1 because the real snapshot is already there: 1199 copies and that one make 1200.
    // Copy i lands at index i and carries i as its time, which shows that the order is kept.
    for (int i = 1; i < PresetListBase::maxSnapshots + 200; ++i)
    {
        auto* copy = new juce::XmlElement(one);
        copy->setAttribute("time", juce::String(i));
        // The parent takes ownership of the copy and deletes it.
        snapshots->addChildElement(copy);
    }
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary(*state, blob);

    auto second = makeProcessor();
    second->setStateInformation(blob.getData(), (int) blob.getSize());
    auto* restored = second->getMultiFxProduct()->getPresetList();
    ASSERT_EQ(restored->getNumSnapshots(), 1200);
    EXPECT_EQ(restored->getSnapshot(1199)->getStringAttribute("time"), "1199");
    // The limit holds for adding, not for reading: a stored state loses none of its snapshots, but
    // no more can be added.
    EXPECT_FALSE(restored->addSnapshot());
    restored->removeSnapshot(5);
    EXPECT_EQ(restored->getNumSnapshots(), 1199);
    // One removed leaves 1199, still above 1000, so adding stays refused and the message names the
    // number held now.
    EXPECT_FALSE(restored->canAddSnapshot());
    EXPECT_TRUE(restored->getSnapshotRefusal().contains("1199")) << restored->getSnapshotRefusal();
}

TEST_F(FrameState, ARestoredSessionShowsThePresetsOwnName)
{
    // Every preset carries the element's name as its name; the state keeps the preset's own.
    const auto shipped = useShippedData();
    auto frame = makeProcessor();
    auto* list = frame->getMultiFxProduct()->getPresetList();
    const auto file = shipped.getChildFile(frame->getName() + "/presets/vocal levelling.xml");
    ASSERT_TRUE(file.existsAsFile());
    ASSERT_NE(list->applyPreset(list->createPresetFromFile(file), nullptr, 1), nullptr);
    EXPECT_EQ(list->getShownPresetName(), "vocal levelling");

    // Taken before the first frame is destroyed; the block holds its own bytes and does not need
    // the frame.
    const auto blob = stateOf(*frame);
    // One program at a time, as in the standalone: two skin loaders side by side would share JUCE's image cache.
    frame.reset();
    auto second = makeProcessor();
    second->setStateInformation(blob.getData(), (int) blob.getSize());
    EXPECT_EQ(second->getMultiFxProduct()->getPresetList()->getShownPresetName(), "vocal levelling");
}

namespace
{
// Every numeric attribute of the element and its descendants moved, so a stored part differs from the
// current one whatever it holds.
void moveEveryNumber(juce::XmlElement& e)
{
    for (int i = 0; i < e.getNumAttributes(); ++i)
    {
        // Setting an attribute that exists replaces its value in place, so the count and the
        // indexes of this loop stay valid.
        const auto value = e.getAttributeValue(i);
        // An empty text also passes containsOnly(), so it is ruled out separately. "2.5" becomes
        // 3.5, while a value with an exponent such as "1e-05" holds a letter and is left as it is.
        if (value.containsOnly("0123456789.-+") && value.isNotEmpty())
            e.setAttribute(e.getAttributeName(i), value.getDoubleValue() + 1.0);
    }
    for (auto* child : e.getChildIterator())
        moveEveryNumber(*child);
}
} // namespace

// What a preset load applies is exactly what the unchanged check compares: a preset reads unchanged right
// after it was loaded, whatever it holds of what a load leaves alone (the oversampling, the skin, the
// editor's scale, the pop-up switch), and reads changed once anything a load applies changes.
TEST_F(FrameState, APresetLoadAppliesWhatTheUnchangedCheckCompares)
{
    auto frame = makeProcessor();
    auto* product = frame->getMultiFxProduct();
    auto* list = product->getPresetList();
    auto* element = product->getElement();

    // Each part of a stored preset: whether a load applies it. Ids and names are not compared; "type" and
    // "typename" name the product and its element, the same in every preset of the list.
    const std::map<juce::String, bool> loadApplies = {
        { "@type", false },         { "@version", false },   { "@typename", false }, { "@id", false },
        { "@name", true },          { "@muted", true },      { "@soloed", true },    { "@skin", false },
        { "@uiscale", false },      { "@showPopups", false }, { "@presetName", false },
        { "parameter:mono", true }, { "parameter:dry", true }, { "parameter:wet", true },
        { "parameter:openGL", true }, { "parameters", true }, { "uistate", true },
        { "multioversampler", false }, { "offlinemultioversampler", false },
    };
    // Names the parts as the table does: "@" and the name for an attribute, "parameter:" and its
    // name for a parameter, and the tag for any other child.
    auto partsOf = [](const juce::XmlElement& preset) {
        std::vector<juce::String> parts;
        for (int i = 0; i < preset.getNumAttributes(); ++i)
            parts.push_back("@" + preset.getAttributeName(i));
        for (auto* child : preset.getChildIterator())
            parts.push_back(child->hasTagName("parameter") ? "parameter:" + child->getStringAttribute("name")
                                                           : child->getTagName());
        return parts;
    };

    const auto saved = list->getUserFolder().getChildFile("stored.xml");
    ASSERT_NE(list->saveToFile(saved), nullptr);
    const auto stored = juce::XmlDocument::parse(saved);
    ASSERT_NE(stored, nullptr);
    // A part that is new in stored presets fails here until the table says whether a load applies
    // it.
    for (const auto& part : partsOf(*stored))
        EXPECT_EQ(loadApplies.count(part), 1u) << part << ": does a preset load apply it?";

    // A stored part that a load leaves alone, different from the current one: the preset reads unchanged
    // right after loading.
    for (const auto& [part, applied] : loadApplies)
    {
        // "@type" as a start also covers "@typename". These and the version are left as stored,
        // since they say what the preset is for and not what it holds.
        if (applied || part.startsWith("@type") || part == "@version")
            continue;
        SCOPED_TRACE(part);
        // A fresh copy of the stored preset for each part, so that one part differs at a time.
        auto variant = std::make_unique<juce::XmlElement>(*stored);
        if (part.startsWith("@"))
        {
            // Drops the "@" that only the table uses.
            const auto name = part.substring(1);
            const auto value = variant->getStringAttribute(name);
            // The skin gets another path and the id another 32 hex digits. Any other attribute
            // gets its number plus 0.5: a scale of 1 becomes 1.5, and a preset name without digits
            // reads as 0 and becomes "0.5".
            variant->setAttribute(name, name == "skin" ? juce::String("/elsewhere/skin.zoltskin")
                                        : name == "id"  ? juce::String("0123456789abcdef0123456789abcdef")
                                                        : juce::String(value.getDoubleValue() + 0.5));
        }
        else if (auto* child = variant->getChildByName(part))
            moveEveryNumber(*child);
        // The same file is written again for each part, so the user's folder gains one file and
        // not one for each part.
        const auto file = list->getUserFolder().getChildFile("variant.xml");
        ASSERT_TRUE(variant->writeTo(file));
        ASSERT_NE(list->applyPreset(list->createPresetFromFile(file), nullptr, XmlAble::presetMode), nullptr);
        list->changeListenerCallback(nullptr);
        EXPECT_TRUE(list->isUnchanged()) << "a load does not apply it, so the check leaves it out";
    }

    // Anything a load applies, changed after the load: the preset reads changed.
    const std::vector<std::pair<juce::String, std::function<void()>>> changes = {
        { "@muted", [&] { element->setMuted(! element->isMuted()); } },
        { "@soloed", [&] { element->setSoloed(! element->isSoloed()); } },
        { "parameter:mono", [&] { element->getMonoParameter().setValue(nullptr, {}, true, 1.0 - element->getMonoParameter().getValue()); } },
        { "parameter:dry", [&] { element->getDryParameter().setValue(nullptr, {}, true, 0.25); } },
        { "parameter:wet", [&] { element->getWetParameter().setValue(nullptr, {}, true, 0.75); } },
        { "parameter:openGL", [&] { product->getOpenGLParameter().setValue(nullptr, {}, true, 1.0 - product->getOpenGLParameter().getValue()); } },
        { "parameters", [&] { element->getParameters()[0]->setValue(nullptr, {}, true, -33.0); } },
        { "uistate", [&] { product->getUIState().setAttribute("seen", 1); } },
    };
    for (const auto& [part, change] : changes)
    {
        SCOPED_TRACE(part);
        // at() throws for a part the table does not know, so a misspelt name cannot pass
        // unnoticed.
        EXPECT_TRUE(loadApplies.at(part));
        // Loads the saved preset again, which takes back the change of the round before.
        ASSERT_NE(list->applyPreset(list->createPresetFromFile(saved), nullptr, XmlAble::presetMode), nullptr);
        list->changeListenerCallback(nullptr);
        // Has to hold before the change, or the last check could pass because of a difference that
        // was there already.
        ASSERT_TRUE(list->isUnchanged());
        change();
        list->changeListenerCallback(nullptr);
        EXPECT_FALSE(list->isUnchanged());
    }
}
