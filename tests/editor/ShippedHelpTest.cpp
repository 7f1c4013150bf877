#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DocTool.h"
#include "HelpTestTools.h"
#include "MultiFXChainElement.h"
#include "ParameterAnalyzer.h"
#include "PimseyLook.h"
#include "support/TestPictures.h"
#include "ZOLTFrameGUI.h"

namespace
{
// The program's own component IDs.
const juce::StringArray componentIds = {
    "UI", "InlineHelpBar", "GlobalSettings", "AboutButton", "UndoButton", "RedoButton", "AdvancedSettings",
    "AboutScreen", "CloseAbout", "AboutArea", "PresetListGUI", "PresetPrev", "PresetNext", "PresetLoad",
    "PresetSave", "PresetBrowser", "SnapShotButton", "SnapShotListFull", "SnapShotLoadButton", "SaveDefault",
    "SkinReadouts", "SkinScale", "SkinScaleReset"
};

// Doc keys of parameters that no list of the running program hands out: the skin choice (made only with
// several skins), the parameters of items and equaliser bands, and the strip's unregistered parameters.
const juce::StringArray otherSharedDocKeys = { "Skins", "Locked", "eqGain", "eqFreq", "q", "Type", "Chan" };
const juce::StringArray otherProductDocKeys = { "ScListen", "Saturation", "Headroom", "Highboost" };

// The comps of the product's "default" skin; a comp's component ID is its id with the first letter in
// upper case.
const juce::StringArray skinCompIds = { "threshold", "ratio", "attack", "release", "makeup", "mix",
                                        "knee", "link", "highpass", "revision", "ms", "ecoMode",
                                        "externalSC", "input1", "input2", "reduction1", "reduction2" };

juce::String componentIdOfComp(const juce::String& compId)
{
    return compId.substring(0, 1).toUpperCase() + compId.substring(1);
}

struct ShippedHelp : public ::testing::Test
{
    ShippedHelp() { tool.setProduct(product); }

    // Every doc key and component ID the program has, with the file it belongs in.
    std::vector<std::pair<juce::String, juce::File>> everyKey() const
    {
        const auto shared = helptest::shippedData().getChildFile("help.txt");
        const auto own = helptest::shippedData().getChildFile("Halvork/help.txt");
        std::vector<std::pair<juce::String, juce::File>> keys;
        for (const auto& id : componentIds)
            keys.emplace_back(id, shared);
        for (auto* p : { (Parameter*) &frame->power, (Parameter*) &frame->showHelp, (Parameter*) &frame->compensate,
                         (Parameter*) &product->getHelpDelayParameter(), (Parameter*) &product->getOpenGLParameter() })
            keys.emplace_back(p->getDocKey(), shared);
        auto& element = *product->getElement();
        for (auto* p : { (Parameter*) &element.getDryParameter(), (Parameter*) &element.getWetParameter(),
                         (Parameter*) &element.getMonoParameter() })
            keys.emplace_back(p->getDocKey(), shared);
        for (auto* os : { &element.getRealtimeOverSampler(), &element.getOfflineOverSampler() })
            for (auto* p : { (Parameter*) &os->getRatioParameter(), (Parameter*) &os->getTypeParameter(),
                             (Parameter*) &os->getMinRateParameter(), (Parameter*) &os->getSyncParameter() })
                keys.emplace_back(p->getDocKey(), shared);
        for (const auto& key : otherSharedDocKeys)
            keys.emplace_back(key, shared);
        for (const auto& key : otherProductDocKeys)
            keys.emplace_back(key, own);
        for (auto* p : element.getParameters())
            keys.emplace_back(p->getDocKey(), own);
        for (const auto& comp : skinCompIds)
            keys.emplace_back(componentIdOfComp(comp), own);
        return keys;
    }

    helptest::Program program { true };
    MultiFxFrame* frame = program.frame;
    MultiFxProduct* product = program.product;
    DocTool tool;
};
} // namespace

TEST_F(ShippedHelp, EveryComponentIdAndDocKeyHasAnEntryInItsFile)
{
    juce::StringArray checked;
    for (const auto& [key, file] : everyKey())
    {
        SCOPED_TRACE(key);
        auto* e = tool.getEntry(key);
        ASSERT_NE(e, nullptr) << "no shipped entry";
        EXPECT_EQ(e->getProperty("source").toString(), file.getFullPathName());
        EXPECT_TRUE(tool.getText(key).trim().isNotEmpty());
        EXPECT_NE(tool.getTitle(key), key) << "an entry has a title of its own";
        EXPECT_FALSE(tool.getText(key).containsAnyOf("#$!")) << "no unresolved reference or placeholder";
        checked.addIfNotAlreadyThere(key);
    }
    // The oversampler's ratio does not take the compressor's.
    EXPECT_NE(product->getElement()->getRealtimeOverSampler().getRatioParameter().getDocKey(), "Ratio");
    // And nothing is shipped that no control uses.
    for (const auto& key : tool.getKeys())
        EXPECT_TRUE(checked.contains(key)) << key << " documents nothing";
}

TEST_F(ShippedHelp, EveryTextFitsTheHelpBarOfTheSmallestWindow)
{
    // The help bar shows a text on one line in the row font and replaces one too wide for it by "...".
    const auto font = PimseyLook::getInstance()->getFontForBox(0.0f, (float) PimseyLook::rowSize);
    const float smallestBar = (float) product->getDefaultBounds().getWidth() - 2.0f * PimseyLook::rowSize;
    for (const auto& key : tool.getKeys())
    {
        const auto text = tool.getText(key).trim();
        EXPECT_FALSE(text.containsChar('\n')) << key;
        EXPECT_LE(font.getStringWidthFloat(text), smallestBar) << key << ": " << text;
    }
}

TEST_F(ShippedHelp, TitlesNameTheControlsAndTheirUndoSteps)
{
    auto& element = *product->getElement();
    EXPECT_EQ(element.getParameters()[0]->getTitle(), "threshold");
    EXPECT_EQ(frame->power.getTitle(), "power");
    EXPECT_EQ(product->getHelpDelayParameter().getTitle(), "help delay");
}

TEST_F(ShippedHelp, OneEntryAsRichTextPicture)
{
    juce::Component knob;
    knob.setComponentID("Threshold");
    const auto rich = tool.createRichText(&knob);
    ASSERT_TRUE(rich.getText().startsWith("threshold\n"));

    // As the editor's bubble lays it out: centred, at most 300 wide.
    auto centred = rich;
    centred.setJustification(juce::Justification::centred);
    juce::TextLayout layout;
    layout.createLayout(centred, 300.0f);
    EXPECT_GT(layout.getNumLines(), 2) << "the title and the text's lines";
    EXPECT_LE(layout.getWidth(), 300.0f);

    const int pad = 12;
    juce::Image picture(juce::Image::ARGB, 300 + 2 * pad, (int) std::ceil(layout.getHeight()) + 2 * pad, true);
    {
        juce::Graphics g(picture);
        g.fillAll(PimseyLook::getInstance()->darkColour);
        layout.draw(g, { (float) pad, (float) pad, 300.0f, layout.getHeight() });
    }
    EXPECT_TRUE(saveTestPicture(picture, "help", "rich-text-threshold").existsAsFile());
}

TEST_F(ShippedHelp, TheDefaultSkinTitlesItsControlsAsTheHelpDoes)
{
    // A title is a header field: one with a "/" in it is cut at the "/", and the panel's pop-ups and the help
    // bar would then name the same control differently.
    const auto skinFile = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                              .getParentDirectory()
                              .getChildFile("ZOLT/Halvork/skins/default/skin.zoltskin");
    auto root = juce::XmlDocument::parse(skinFile);
    ASSERT_NE(root, nullptr) << skinFile.getFullPathName();
    auto* comps = root->getChildByName("comps");
    ASSERT_NE(comps, nullptr);
    for (auto* comp : comps->getChildIterator())
    {
        const auto id = comp->getStringAttribute("id");
        SCOPED_TRACE(id);
        EXPECT_EQ(comp->getStringAttribute("title"), tool.getTitle(componentIdOfComp(id)));
    }
}

TEST_F(ShippedHelp, EveryParameterShowsItsWholeDescriptionInTheHelpRowOfThe640PixelEditor)
{
    // As the program shows them: the shipped help loaded and the default skin bound, whose comps' help
    // replaces the bound parameters' descriptions.
    juce::ScopedJuceInitialiser_GUI gui;
    auto* docs = DocTool::getInstance();
    docs->setProduct(product);
    product->loadSkin("default");
    ASSERT_TRUE(product->hasFixedSize()) << "the default skin is loaded";

    // The help bar spans the editor; the row takes the whole bar.
    const int editorWidth = 640;
    const int barHeight = ZOLTFrameGUI::helpBarHeight(editorWidth);
    auto& element = *product->getElement();
    juce::Array<Parameter*> parameters = element.getParameters();
    parameters.addArray(juce::Array<Parameter*> { &frame->power, &frame->showHelp, &frame->compensate,
                                                  &product->getHelpDelayParameter(),
                                                  &product->getOpenGLParameter(), &element.getDryParameter(),
                                                  &element.getWetParameter(), &element.getMonoParameter() });
    juce::OwnedArray<ParameterAnalyzer> rows;
    for (auto* p : parameters)
    {
        SCOPED_TRACE(p->getDocKey());
        auto* row = rows.add(new ParameterAnalyzer(p));
        row->setSize(editorWidth, barHeight);
        EXPECT_TRUE(row->getDescription().isNotEmpty());
        EXPECT_EQ(row->getDescription().trim(), docs->getText(p->getDocKey()).trim())
            << "the skin's or the translation's text says what the help entry says";
        EXPECT_FALSE(row->getTitleLabel().getText().containsChar('/'));
        EXPECT_EQ(row->getDescriptionLabel().getText(), row->getDescription())
            << (int) std::ceil(row->getDescriptionLabel().getFont().getStringWidthFloat(row->getDescription()))
            << " wide, " << row->getDescriptionLabel().getWidth() - 4 << " room";
    }

    // Three of them as the help bar shows them.
    juce::Image picture(juce::Image::ARGB, editorWidth, 3 * (barHeight + 4), true);
    {
        juce::Graphics g(picture);
        g.fillAll(PimseyLook::getInstance()->darkColour);
        int y = 0;
        for (auto* p : { element.getParameters()[0], element.getParameters()[2], (Parameter*) &frame->compensate })
            for (auto* row : rows)
                if (row->getParameter() == p)
                {
                    row->setLookAndFeel(PimseyLook::getInstance());
                    juce::Graphics::ScopedSaveState state(g);
                    g.setOrigin(0, y);
                    row->paintEntireComponent(g, true);
                    row->setLookAndFeel(nullptr);
                    y += barHeight + 4;
                }
    }
    EXPECT_TRUE(saveTestPicture(picture, "help", "help-rows-640").existsAsFile());
}
