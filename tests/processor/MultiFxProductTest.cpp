/*
 * Checks how a product ties a frame, a channel strip element, skins, presets and saved state
 * together. Most tests build a TemporaryDataFolders, write the skins they need and only then a
 * ProductRig, since the product looks for its default skin and saved default while it is
 * constructed. Parameter changes go in through the host's list or the strip and are read back at
 * the other end. State travels as XML, where the mode decides how much of it is applied:
 * presetMode leaves skin, scale and popups alone, wholeState sets them too.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "FrameToolbar.h"
#include "SkinGUI.h"
#include "ZOLTSkinComp.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
#include "processor/ProductTestTools.h"

using namespace producttest;

namespace
{
juce::StringArray hostNames(juce::AudioProcessor& processor)
{
    juce::StringArray names;
    for (auto* p : processor.getParameters())
        names.add(p->getName(100));
    return names;
}

// Only builds the path, so it also serves for skins that were never written to disk.
juce::File skinOf(const juce::File& common, const juce::String& name)
{
    return common.getChildFile("Testvork/skins").getChildFile(name).getChildFile("skin.zoltskin");
}
} // namespace

TEST(MultiFxProduct, LinksFrameProductAndElement)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    // Fatal, unlike most checks here, because the lines below dereference the strip.
    ASSERT_NE(rig.strip, nullptr);
    EXPECT_EQ(rig.frame->getProduct(), rig.product);
    EXPECT_EQ(rig.frame->getMultiFxProduct(), rig.product);
    EXPECT_EQ(rig.product->getName(), "Testvork");
    EXPECT_EQ(rig.frame->getName(), "Testvork");
    EXPECT_EQ(rig.strip->getName(), "Testvork");
    EXPECT_NE(rig.strip->getElementFactory(), nullptr);
    ASSERT_NE(rig.product->getPresetList(), nullptr);
    EXPECT_EQ(rig.product->getPresetList()->getType(), "Testvork");
    EXPECT_EQ(rig.product->getPresetList()->getPresetSource(), rig.product);
}

TEST(MultiFxProduct, HostSeesTheElementsParametersLastToFirstWithoutMeters)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto& frame = *rig.frame;

    // Every non-display-only parameter of the element, in reverse: the engine's own first, then the strip's.
    juce::StringArray expected;
    const auto all = rig.strip->getParameters();
    // Counts down from the last index and does nothing for an empty list.
    for (int i = all.size(); --i >= 0;)
        if (! all[i]->isDisplayOnly())
            expected.add(all[i]->getTitle());
    // Pins the direction with a literal name, so the comparison does not rest on the computed list
    // alone.
    ASSERT_EQ(expected[0], "makeup");
    EXPECT_EQ(hostNames(frame), expected);
    EXPECT_EQ(frame.getPluginParameters().size(), expected.size());
    // Meters and the switches of the frame and the interface stay away from the host. The list
    // searched is the one just compared with the host's own.
    for (auto* hidden : { "input level", "gain reduction", "power", "showHelp", "compensate", "helpDelay", "openGL" })
        EXPECT_FALSE(expected.contains(hidden)) << hidden;
    // Compares addresses: the list holds the strip's own parameter object, not a copy of the same
    // name.
    EXPECT_EQ(frame.getPluginParameters().getUnchecked(0), &rig.strip->makeup);
}

TEST(MultiFxProduct, ByIndexCallsReachTheParametersWithoutUndo)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto& frame = *rig.frame;
    // The plugin's list and the host's list share their order, so an index found in one is valid
    // in the other.
    const int index = frame.getPluginParameters().getParameters().indexOf(&rig.strip->threshold);
    ASSERT_GE(index, 0);
    auto* host = frame.getParameters()[index];

    EXPECT_EQ(host->getName(100), "threshold");
    // The host sees 0 to 1 for -60 to 0, so 40/60 stands for a default of -20.
    EXPECT_FLOAT_EQ(host->getDefaultValue(), (float) (40.0 / 60.0));
    EXPECT_FLOAT_EQ(host->getValue(), (float) (40.0 / 60.0));
    host->setValue(0.25f);
    // A quarter of the way up the range: -60 + 0.25 * 60 = -45.
    EXPECT_DOUBLE_EQ(rig.strip->threshold.getValue(), -45.0);
    EXPECT_EQ(host->getText(host->getValue(), 100), rig.strip->threshold.getText());
    host->setValue(0.0f);
    EXPECT_DOUBLE_EQ(rig.strip->threshold.getValue(), -60.0);
    host->setValue(1.0f);
    EXPECT_DOUBLE_EQ(rig.strip->threshold.getValue(), 0.0);
    // Three host changes were made above and none may enter the undo history, or automation would
    // flood it.
    EXPECT_FALSE(frame.getHistory()->canUndo());
}

TEST(MultiFxProduct, BlocksRunThroughTheElementAndLatencyFollowsIt)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto& frame = *rig.frame;
    // Makeup acts as a plain factor here, so the expected output is half the input.
    rig.strip->makeup.setValue(nullptr, {}, true, 0.5);
    frame.setRateAndBufferSizeDetails(48000.0, 64);
    frame.prepareToPlay(48000.0, 64);
    EXPECT_EQ(frame.getLatency(), 0);

    juce::AudioSampleBuffer buffer(2, 64);
    juce::MidiBuffer midi;
    for (int i = 0; i < 64; ++i)
    {
        // The channels differ in sign and slope, so swapped or merged channels would fail the
        // comparison.
        buffer.setSample(0, i, 0.001f * (float) i);
        buffer.setSample(1, i, -0.002f * (float) i);
    }
    frame.processBlock(buffer, midi);
    for (int i = 0; i < 64; ++i)
    {
        EXPECT_EQ(buffer.getSample(0, i), 0.5f * 0.001f * (float) i);
        EXPECT_EQ(buffer.getSample(1, i), 0.5f * -0.002f * (float) i);
    }

    // A higher oversampling ratio brings latency, which the product reports at once.
    rig.strip->getRealtimeOverSampler().getRatioParameter().setValue(nullptr, {}, true, 2.0);
    // No block and no new prepareToPlay come in between: the parameter change alone must carry the
    // latency from the strip to the frame and on to the host.
    EXPECT_GT(rig.strip->getLatencySamples(), 0);
    EXPECT_EQ(frame.getLatency(), rig.strip->getLatencySamples());
    EXPECT_EQ(frame.getLatencySamples(), rig.strip->getLatencySamples());
}

TEST(MultiFxProduct, WithoutASkinTheEditorIsTheElementsAndTheStateStillNamesTheSkin)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto& product = *rig.product;
    EXPECT_FALSE(product.hasFixedSize());
    auto editor = product.createEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(dynamic_cast<SkinGUI*>(editor.get()), nullptr);
    // typeid on the dereferenced pointers gives the runtime classes, so the product must hand out
    // the same editor class that the strip makes itself.
    EXPECT_EQ(typeid(*editor), typeid(*rig.strip->createEditor(nullptr)));

    juce::XmlElement state("state");
    product.writeToXml(state, XmlAble::wholeState);
    // No such file exists in these folders; the state still names the path where the default skin
    // would be.
    EXPECT_EQ(state.getStringAttribute("skin"), skinOf(folders.common, "default").getFullPathName());
    // The fallback of -1 tells a missing attribute from a stored scale of 1.
    EXPECT_EQ(state.getDoubleAttribute("uiscale", -1.0), 1.0);
    EXPECT_EQ(state.getStringAttribute("showPopups"), "0");
    EXPECT_EQ(state.getStringAttribute("typename"), "Testvork");
}

TEST(MultiFxProduct, TheDefaultSkinGivesAFixedSizeAndLoadsOnce)
{
    TemporaryDataFolders folders;
    // Written before the rig, as the skin is loaded during construction. Of its two comps, only
    // "ratio" has a parameter of the same name.
    writeSkin(folders.common, "Testvork", "default", 600, 300, { "ratio", "nothing" });
    ProductRig rig;
    auto& product = *rig.product;
    EXPECT_TRUE(product.hasFixedSize());
    // The comps are bound right after the load, by name.
    auto* ratioComp = dynamic_cast<ZOLTSkinComp*>(product.getSkin().findComp("ratio"));
    ASSERT_NE(ratioComp, nullptr);
    EXPECT_EQ(ratioComp->getParameter(), &rig.strip->ratio);
    // A comp without a matching parameter stays in the skin and simply has none.
    EXPECT_EQ(dynamic_cast<ZOLTSkinComp*>(product.getSkin().findComp("nothing"))->getParameter(), nullptr);
    // The weak reference turns null when the comp is deleted, which is how the end of the test
    // would notice a reload.
    const juce::WeakReference<SkinComp> loaded(ratioComp);
    EXPECT_EQ(product.getFixedBounds(), juce::Rectangle<float>(0.0f, 0.0f, 600.0f, 300.0f));
    product.getSkin().setScale(1.5, true);
    // The bounds follow the scale: 600 * 1.5 = 900 and 300 * 1.5 = 450.
    EXPECT_EQ(product.getFixedBounds(), juce::Rectangle<float>(0.0f, 0.0f, 900.0f, 450.0f));
    auto editor = product.createEditor();
    EXPECT_NE(dynamic_cast<SkinGUI*>(editor.get()), nullptr);

    // The same skin again is not loaded again: its comps stay.
    product.loadSkin("default");
    EXPECT_EQ(loaded.get(), ratioComp);
}

TEST(MultiFxProduct, OnlyAWholeStateChangesSkinScaleAndPopups)
{
    TemporaryDataFolders folders;
    writeSkin(folders.common, "Testvork", "default", 600, 300);
    writeSkin(folders.common, "Testvork", "dark", 800, 400);
    ProductRig rig;
    auto& product = *rig.product;

    juce::XmlElement preset("preset");
    product.writeToXml(preset, XmlAble::presetMode);
    // The three entries are overwritten by hand, so the same XML can be applied twice below with
    // the mode as the only difference.
    preset.setAttribute("skin", skinOf(folders.common, "dark").getFullPathName());
    preset.setAttribute("uiscale", 2.0);
    preset.setAttribute("showPopups", 1);

    product.applyPreset(nullptr, preset, nullptr, XmlAble::presetMode);
    EXPECT_EQ(product.getSkinFile(), skinOf(folders.common, "default"));
    EXPECT_EQ(product.getSkin().getWidth(), 600);
    EXPECT_EQ(product.getSkin().getScale(), 1.0);
    EXPECT_FALSE(product.getSkin().isShowingPopups());

    product.applyPreset(nullptr, preset, nullptr, XmlAble::wholeState);
    EXPECT_EQ(product.getSkinFile(), skinOf(folders.common, "dark"));
    EXPECT_EQ(product.getSkin().getWidth(), 800);
    EXPECT_EQ(product.getSkin().getScale(), 2.0);
    EXPECT_TRUE(product.getSkin().isShowingPopups());

    // A whole state without the three entries takes their defaults and keeps the skin file.
    juce::XmlElement bare("preset");
    // The scale falls from 2 back to 1 and the popups go off again, so a missing entry does not
    // mean "leave as it is".
    product.applyPreset(nullptr, bare, nullptr, XmlAble::wholeState);
    EXPECT_EQ(product.getSkinFile(), skinOf(folders.common, "dark"));
    EXPECT_EQ(product.getSkin().getScale(), 1.0);
    EXPECT_FALSE(product.getSkin().isShowingPopups());
}

TEST(MultiFxProduct, StoredSkinPathsAreFoundByTheirFolderName)
{
    TemporaryDataFolders folders;
    writeSkin(folders.common, "Testvork", "default", 600, 300);
    writeSkin(folders.common, "Testvork", "dark", 800, 400);
    ProductRig rig;
    auto& product = *rig.product;

    // Only the name of the folder holding the file counts; it is looked up among this machine's
    // own skins. Backslashes separate folders on every platform. The "etc" row shows that a path
    // leading elsewhere still ends inside the skins folder, and that the skin need not exist. A
    // path with no folder name, or with ".." in its place, gives an empty File.
    struct Case
    {
        juce::String stored;
        juce::File expected;
    };
    const Case cases[] = {
        { "/another/machine/Testvork/skins/dark/skin.zoltskin", skinOf(folders.common, "dark") },
        { "C:\\Program Files\\ZOLT\\Testvork\\skins\\dark\\skin.zoltskin", skinOf(folders.common, "dark") },
        { "../../../etc/skin.zoltskin", skinOf(folders.common, "etc") },
        { "skin.zoltskin", juce::File() },
        { "", juce::File() },
        { "/x/../skin.zoltskin", juce::File() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(product.resolveStoredSkinPath(c.stored), c.expected) << c.stored;

    juce::XmlElement state("state");
    state.setAttribute("skin", "/another/machine/Testvork/skins/dark/skin.zoltskin");
    product.readFromXml(state, XmlAble::wholeState, nullptr);
    EXPECT_EQ(product.getSkin().getFile(), skinOf(folders.common, "dark"));
}

TEST(MultiFxProduct, AMissingStoredSkinKeepsTheLoadedOneButIsWrittenBack)
{
    TemporaryDataFolders folders;
    writeSkin(folders.common, "Testvork", "default", 600, 300);
    ProductRig rig;
    auto& product = *rig.product;

    juce::XmlElement state("state");
    state.setAttribute("skin", "/old/place/skins/gone/skin.zoltskin");
    product.readFromXml(state, XmlAble::wholeState, nullptr);
    // The product keeps two files apart: getSkinFile() is the skin the state asked for,
    // getSkin().getFile() the one actually loaded.
    EXPECT_EQ(product.getSkinFile(), skinOf(folders.common, "gone"));
    EXPECT_EQ(product.getSkin().getFile(), skinOf(folders.common, "default"));
    EXPECT_TRUE(product.hasFixedSize());

    juce::XmlElement saved("state");
    product.writeToXml(saved, XmlAble::wholeState);
    // Writing the wanted skin rather than the loaded one means that saving here does not lose the
    // user's choice.
    EXPECT_EQ(saved.getStringAttribute("skin"), skinOf(folders.common, "gone").getFullPathName());
}

TEST(MultiFxProduct, SettingsOfferAChoiceOfSkinsOnlyWhenThereAreSeveral)
{
    for (int numSkins : { 0, 1, 2 })
    {
        SCOPED_TRACE(numSkins);
        // Made anew in each round, so skins from the round before cannot be counted.
        TemporaryDataFolders folders;
        if (numSkins >= 1)
            writeSkin(folders.common, "Testvork", "default", 600, 300);
        if (numSkins >= 2)
            writeSkin(folders.common, "Testvork", "dark", 800, 400);
        ProductRig rig;
        auto& product = *rig.product;

        juce::PropertyPanel panel;
        product.addPropertiesToPanel(panel);
        const auto sections = panel.getSectionNames();
        EXPECT_EQ(sections[0], "global settings");
        // One skin is enough for the "ui" section, but the choice itself needs at least two.
        EXPECT_EQ(sections.contains("ui"), numSkins > 0);
        EXPECT_EQ(product.getSkinsParameter() != nullptr, numSkins > 1);

        if (auto* skins = product.getSkinsParameter())
        {
            ASSERT_EQ(skins->getNumOptions(), 2);
            // The order of the options is not assumed: the index is found by name, and with two
            // options 1 - darkIndex is the other one, "default".
            const int darkIndex = skins->getOptions()[0]->getName() == "dark" ? 0 : 1;
            const auto darkValue = skins->getOptions()[darkIndex]->getValue();
            EXPECT_EQ(skins->getValue(), skins->getOptions()[1 - darkIndex]->getValue());
            EXPECT_FALSE(skins->isClickSelectingOption());
            // Setting the parameter loads the skin at once, with no further call.
            skins->setValue(nullptr, {}, true, darkValue);
            EXPECT_EQ(product.getSkin().getFile(), skinOf(folders.common, "dark"));
        }
    }
}

TEST(MultiFxProduct, GlobalSettingsEndWithCompensation)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto components = rig.product->getPropertyComponents();
    ASSERT_FALSE(components.isEmpty());
    EXPECT_EQ(components.getLast()->getName(), "compensate latency on bypass");
    // The components come as raw pointers owned by the caller. A juce::PropertyPanel would
    // normally take them over; without one they are deleted here.
    for (auto* c : components)
        delete c;
    EXPECT_NE(rig.product->createToolbar(), nullptr);
}

TEST(MultiFxProduct, PresetsCarryTheStateAndKeepTheInterfaceStateWhenTheyHaveNone)
{
    TemporaryDataFolders folders;
    ProductRig rig;
    auto& product = *rig.product;
    rig.strip->threshold.setValue(nullptr, {}, true, -33.0);
    product.getUIState().setAttribute("tab", 2);

    auto preset = product.createPreset(nullptr, XmlAble::presetMode);
    EXPECT_EQ(preset->getTagName(), "preset");
    EXPECT_EQ(preset->getStringAttribute("type"), "Testvork");
    EXPECT_TRUE(preset->hasAttribute("skin"));
    EXPECT_TRUE(preset->hasAttribute("uiscale"));
    EXPECT_TRUE(preset->hasAttribute("showPopups"));
    EXPECT_EQ(preset->getChildElement(preset->getNumChildElements() - 1)->getTagName(), "uistate");
    bool hasOpenGL = false;
    // openGL is hidden from the host but must still be saved, so it is searched for among the
    // stored parameters.
    for (auto* child : preset->getChildWithTagNameIterator("parameter"))
        hasOpenGL = hasOpenGL || child->getStringAttribute("name") == "openGL";
    EXPECT_TRUE(hasOpenGL);

    // Both values move away from the snapshot, so finding -33 and 2 afterwards proves that the
    // preset restored them.
    rig.strip->threshold.setValue(nullptr, {}, true, -10.0);
    product.getUIState().setAttribute("tab", 5);
    product.applyPreset(nullptr, *preset, nullptr, XmlAble::presetMode);
    EXPECT_DOUBLE_EQ(rig.strip->threshold.getValue(), -33.0);
    EXPECT_EQ(product.getUIState().getIntAttribute("tab"), 2);

    // Without a "uistate" child the interface state stays.
    product.getUIState().setAttribute("tab", 7);
    // The second argument also deletes the removed child.
    preset->removeChildElement(preset->getChildByName("uistate"), true);
    product.applyPreset(nullptr, *preset, nullptr, XmlAble::presetMode);
    // 7 is neither the stored 2 nor a cleared value, so the interface state was really left alone.
    EXPECT_EQ(product.getUIState().getIntAttribute("tab"), 7);
}

TEST(MultiFxProduct, TheSavedDefaultIsAppliedAtConstructionAsAWholeState)
{
    TemporaryDataFolders folders;
    writeSkin(folders.common, "Testvork", "default", 600, 300);
    writeSkin(folders.common, "Testvork", "dark", 800, 400);
    {
        // The inner scope destroys the first rig, so whatever the second one starts with was read
        // from disk.
        ProductRig rig;
        rig.strip->threshold.setValue(nullptr, {}, true, -42.0);
        rig.product->loadSkin("dark");
        rig.product->getSkin().setScale(1.25, true);
        ASSERT_TRUE(rig.product->saveAsDefault());
        // Saving a default into fresh folders must not ask the user anything.
        EXPECT_EQ(rig.product->questions, 0);
    }
    ProductRig rig;
    EXPECT_DOUBLE_EQ(rig.strip->threshold.getValue(), -42.0);
    // Skin and scale would have stayed at their defaults in presetMode, so these two checks show
    // that the whole state was applied.
    EXPECT_EQ(rig.product->getSkin().getFile(), skinOf(folders.common, "dark"));
    EXPECT_EQ(rig.product->getSkin().getScale(), 1.25);
    // Loading the default is part of starting up and must not be offered as an undo step.
    EXPECT_FALSE(rig.frame->getHistory()->canUndo());
}

TEST(MultiFxProduct, TheChannelStripsFourteenParametersReachTheHostReversed)
{
    TemporaryDataFolders folders;
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    // A cast to a reference throws std::bad_cast on the wrong type, so no null check is needed.
    auto& frame = dynamic_cast<MultiFxFrame&>(*processor);
    const juce::StringArray expected { "revision", "ecoMode", "externalSC", "highpass", "knee", "link", "ms",
                                       "inputGain", "mix", "makeup", "release", "attack", "ratio", "threshold" };
    juce::StringArray names;
    for (auto* p : frame.getPluginParameters().getParameters())
        names.add(p->getName());
    EXPECT_EQ(names, expected);
    // The host's list has the same length as the names above, so nothing extra, such as a bypass
    // parameter, was added.
    EXPECT_EQ(frame.getParameters().size(), 14);
    for (auto* p : frame.getParameters())
        EXPECT_TRUE(p->isAutomatable());
}
