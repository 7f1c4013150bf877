/*
 * Runs the Product base in a real MultiFxFrame and checks its settings, default state, texts and
 * the parts it creates. The tests redirect the data folders first, then write any config.xml or
 * text table, and make the rig last, so that the product finds those files as it is set up. Saving
 * and loading the default go through getDefaultFile(), which lies below the redirected home
 * folder. The overwrite question needs no user: a test sets the answer and reads the number of
 * questions asked.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "BuildInfo.h"
#include "FrameToolbar.h"
#include "MultiFxFrame.h"
#include "Product.h"
#include "StatusBar.h"
#include "Translate.h"
#include "processor/ProductTestTools.h"
#include "support/TemporaryDataFolders.h"

namespace
{
// A product with nothing but the base's behaviour, and the overwrite question answered by the test.
struct PlainProduct : producttest::Answering<Product>
{
    // The name comes back in the tests as the folder of the default file and of the text table,
    // and as the type in the saved preset.
    explicit PlainProduct(ZOLTFrame* f) : Answering(f, "Plainvork") {}
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
};

struct PlainRig
{
    // The unused parameter makes a caller create the folders before the frame and the product look
    // for their files. Declared earlier, the folders also outlive the rig.
    explicit PlainRig(TemporaryDataFolders&) : frame(std::make_unique<MultiFxFrame>())
    {
        // Constructing the product with the frame is enough to make it known there:
        // frame->getProduct() then returns this pointer. The rig doesn't delete it.
        product = new PlainProduct(frame.get());
    }
    std::unique_ptr<MultiFxFrame> frame;
    PlainProduct* product = nullptr;
};

// ASSERT_TRUE needs a function that returns void. When it fails it leaves just this helper: the
// test is marked as failed but runs on.
void writeText(const juce::File& file, const juce::String& text)
{
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE(file.replaceWithText(text));
}

// Keeps the order of the components, so comparing the names checks the order of the rows as well.
juce::StringArray namesOf(const juce::Array<juce::PropertyComponent*>& components)
{
    juce::StringArray names;
    for (auto* c : components)
        names.add(c->getName());
    return names;
}
} // namespace

TEST(Product, ConfigurationDecidesOpenGLAndWhetherItIsOffered)
{
    struct Case
    {
        const char* config; // null: no file
        bool startsOn;
        bool offered;
    };
    // An explicit 0 does more than a missing attribute: both start with OpenGL off, but 0 also
    // takes the row out of the settings. A file that cannot be parsed counts as no file.
    const Case cases[] = {
        { nullptr, false, true },
        { "<config openGL=\"0\"/>", false, false },
        { "<config openGL=\"1\"/>", true, true },
        { "<config/>", false, true },
        { "openGL=\"1\" <config", false, true }, // unparsable
    };
    for (const auto& c : cases)
    {
        TemporaryDataFolders folders;
        // Has to come before the rig, as the product's starting state depends on it.
        if (c.config != nullptr)
            writeText(folders.common.getChildFile("config.xml"), c.config);
        PlainRig rig(folders);
        SCOPED_TRACE(c.config != nullptr ? c.config : "no config.xml");
        EXPECT_EQ(rig.product->getOpenGLParameter().isOn(), c.startsOn);

        auto components = rig.product->getPropertyComponents();
        juce::StringArray expected { "power", "save current state as default", "showHelp", "help delay" };
        if (c.offered)
            expected.add("openGL");
        EXPECT_EQ(namesOf(components), expected);
        EXPECT_EQ(components[1]->getComponentID(), "SaveDefault");
        // The array holds plain pointers and the caller owns the components. The checks above are
        // EXPECT, not ASSERT, so a mismatch still gets here.
        for (auto* comp : components)
            delete comp;
    }
}

TEST(Product, SavingTheDefaultAsksOnlyWhenOneExists)
{
    TemporaryDataFolders folders;
    PlainRig rig(folders);
    auto& product = *rig.product;
    // Spelled out instead of taken from getDefaultFile(), so that a change of the path, which
    // would lose users their saved defaults, shows up here.
    const auto file = folders.home.getChildFile(".config/ZOLT/Plainvork/default.xml");
    EXPECT_EQ(product.getDefaultFile(), file);
    ASSERT_FALSE(file.exists());

    product.getUIState().setAttribute("view", "first");
    EXPECT_TRUE(product.saveAsDefault());
    // With no file in place there is nothing to overwrite, so the count stays at 0.
    EXPECT_EQ(product.questions, 0);
    ASSERT_TRUE(file.existsAsFile());
    auto root = juce::parseXML(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTagName(), "preset");
    EXPECT_EQ(root->getStringAttribute("type"), "Plainvork");
    EXPECT_NEAR(root->getDoubleAttribute("version"), 1.8, 1e-6);
    // The preset's content, then the product's own element.
    ASSERT_NE(root->getChildByName("uistate"), nullptr);
    EXPECT_EQ(root->getChildByName("uistate")->getStringAttribute("view"), "first");
    ASSERT_NE(root->getChildByName("product"), nullptr);
    // The position matters here, not just the presence: "product" has to be the last child.
    EXPECT_EQ(root->getChildElement(root->getNumChildElements() - 1)->getTagName(), "product");
    const auto written = file.loadFileAsString();
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    product.getUIState().setAttribute("view", "second");
    // A refusal must return false and leave the file's text as it was; the question itself still
    // counts.
    product.answer = false;
    EXPECT_FALSE(product.saveAsDefault());
    EXPECT_EQ(product.questions, 1);
    EXPECT_EQ(file.loadFileAsString(), written);

    product.answer = true;
    EXPECT_TRUE(product.saveAsDefault());
    EXPECT_EQ(product.questions, 2);
    EXPECT_TRUE(file.loadFileAsString().contains("second"));
}

TEST(Product, AFailedDefaultWriteIsReportedAndLeavesNoFile)
{
    {
        // The product's user folder is taken by a file: the folder cannot be made.
        TemporaryDataFolders folders;
        PlainRig rig(folders);
        writeText(folders.home.getChildFile(".config/ZOLT/Plainvork"), "in the way");
        // The folder is missing, so no default file exists either: the failure comes without a
        // question.
        EXPECT_EQ(rig.product->saveDefaultState(), Product::DefaultSave::failed);
        EXPECT_EQ(rig.product->questions, 0);
    }
    {
        // The default file's place is taken by a folder that is not empty: the write fails after the question.
        TemporaryDataFolders folders;
        PlainRig rig(folders);
        // Creating keep.txt turns default.xml itself into a folder with content. Something then
        // exists at that path, so the question is asked once before the write fails.
        writeText(rig.product->getDefaultFile().getChildFile("keep.txt"), "in the way");
        EXPECT_FALSE(rig.product->saveAsDefault());
        EXPECT_EQ(rig.product->questions, 1);
        EXPECT_TRUE(rig.product->getDefaultFile().isDirectory());
    }
}

TEST(Product, TheOverwriteQuestionIsOneItem)
{
    auto menu = Product::createOverwriteMenu();
    EXPECT_EQ(menu.getNumItems(), 1);
    // The iterator stands before the first item, so next() has to succeed before getItem() may be
    // used.
    juce::PopupMenu::MenuItemIterator it(menu);
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.getItem().text, "overwrite current settings?");
    EXPECT_EQ(it.getItem().itemID, Product::overwriteItemId);
}

TEST(Product, DefaultStateComesBackAsAWholeState)
{
    TemporaryDataFolders folders;
    PlainRig rig(folders);
    auto& product = *rig.product;
    product.getUIState().setAttribute("view", "kept");
    // One value in the UI state and one parameter are changed, so that restoring just one of the
    // two kinds would be noticed.
    product.getOpenGLParameter().setValue(nullptr, {}, true, 1.0);
    ASSERT_TRUE(product.saveAsDefault());

    product.getUIState().setAttribute("view", "changed");
    product.getOpenGLParameter().setValue(nullptr, {}, true, 0.0);
    product.loadDefault();
    EXPECT_EQ(product.getUIState().getStringAttribute("view"), "kept");
    EXPECT_TRUE(product.getOpenGLParameter().isOn());

    // An unreadable default changes nothing.
    writeText(product.getDefaultFile(), "<preset type=\"Plainvork\"><uistate view=\"broken\"/>");
    // The preset element is never closed, so the text does not parse. Had its readable part been
    // applied, the view would now be "broken".
    product.loadDefault();
    EXPECT_EQ(product.getUIState().getStringAttribute("view"), "kept");
}

TEST(Product, SizesAndHelpBar)
{
    TemporaryDataFolders folders;
    PlainRig rig(folders);
    auto bounds = rig.product->getDefaultBounds();
    EXPECT_EQ(bounds.getX(), 0.0f);
    EXPECT_EQ(bounds.getY(), 0.0f);
    EXPECT_EQ(bounds.getWidth(), 900.0f);
    EXPECT_NEAR(bounds.getHeight(), 556.2306, 1e-4);
    EXPECT_FALSE(rig.product->hasFixedSize());
    EXPECT_TRUE(rig.product->getFixedBounds().isEmpty());

    auto bar = rig.product->createStatusBar();
    ASSERT_NE(dynamic_cast<StatusBar*>(bar.get()), nullptr);
    EXPECT_EQ(bar->getComponentID(), "InlineHelpBar");
    EXPECT_EQ(bar->getWidth(), 0);
    EXPECT_EQ(bar->getHeight(), 24);
    // Both start as the opposite of what is expected, so the checks can't pass on values the call
    // left untouched.
    bool self = true, children = false;
    bar->getInterceptsMouseClicks(self, children);
    // Clicks go through the bar itself but still reach the components in it.
    EXPECT_FALSE(self);
    EXPECT_TRUE(children);

    EXPECT_NE(rig.product->createToolbar(), nullptr);
    EXPECT_NE(rig.product->createEditor(), nullptr);
    EXPECT_EQ(rig.product->getFrame(), rig.frame.get());
    EXPECT_EQ(rig.frame->getProduct(), rig.product);
    // The base product has no preset list, so code working on any Product has to expect null here.
    EXPECT_EQ(rig.product->getPresetList(), nullptr);
    EXPECT_EQ(rig.product->getPropertySectionName(), "global settings");
}

TEST(Product, TextsFromTheTableAndTheBuildsOwnIdentity)
{
    TemporaryDataFolders folders;
    // The table is looked up in the common folder under the product's name, and must be there
    // before the rig is made for the descriptions to come from it.
    writeText(folders.common.getChildFile("Plainvork").getChildFile(Product::getHelpTextFileName()),
              R"({ "shared": { "0": "$product$ version $version$", "1": "This copy: $build$.",
                   "helpDelay": "wait before help", "openGL": "draw with the graphics card",
                   "14": "switches the effect", "compensateLatencyBypass": "keeps the timing" } })");
    PlainRig rig(folders);
    auto& product = *rig.product;
    EXPECT_EQ(product.getName(), "Plainvork");
    EXPECT_EQ(product.getVersion(), 1.8f);

    // Put together from BuildInfo, so the expected text follows whichever build runs the test.
    const auto build = juce::String(BuildInfo::commit()) + " built " + BuildInfo::time();
    EXPECT_EQ(Product::getBuildString(), build);
    // Entries "0" and "1" are joined by an empty line after their placeholders are filled in:
    // "$product$ version $version$" becomes "Plainvork version 1.8".
    EXPECT_EQ(product.getInfoText(), "Plainvork version 1.8\n\nThis copy: " + build + ".");

    EXPECT_EQ(product.getHelpDelayParameter().getDescription(), "wait before help");
    EXPECT_EQ(product.getHelpDelayParameter().getLabel(), "help delay");
    EXPECT_EQ(product.getOpenGLParameter().getDescription(), "draw with the graphics card");
    // The frame described its switches before the table was there; the product has them described again.
    EXPECT_EQ(rig.frame->power.getDescription(), "switches the effect");
    EXPECT_EQ(rig.frame->compensate.getDescription(), "keeps the timing");
}

TEST(Product, WithoutATableDescriptionsShowTheirKeys)
{
    TemporaryDataFolders folders;
    PlainRig rig(folders);
    // A text that is not found shows as its section and key between exclamation marks, which makes
    // the gap visible in the interface.
    EXPECT_EQ(rig.product->getHelpDelayParameter().getDescription(), "!! shared.helpDelay !!");
    EXPECT_EQ(rig.frame->compensate.getDescription(), "!! shared.compensateLatencyBypass !!");
    // The info text is different: without its entries it stays empty and shows no keys.
    EXPECT_EQ(rig.product->getInfoText(), "");
}

TEST(Product, TheSaveDefaultRowAsksAndWritesThroughTheProduct)
{
    TemporaryDataFolders folders;
    PlainRig rig(folders);
    auto& product = *rig.product;
    Product::SafeDefaultButton button(&product);
    EXPECT_EQ(button.getName(), "save current state as default");
    EXPECT_EQ(button.getButtonText(), "save");

    // Called directly, so no window or mouse event is needed. The first save finds no file and
    // asks nothing.
    button.buttonClicked();
    EXPECT_EQ(product.questions, 0);
    ASSERT_TRUE(product.getDefaultFile().existsAsFile());
    const auto first = product.getDefaultFile().loadFileAsString();

    product.getUIState().setAttribute("view", "changed");
    // The second click finds the file and asks. The refusal must keep the first save, although the
    // state has changed since.
    product.answer = false;
    button.buttonClicked();
    EXPECT_EQ(product.questions, 1);
    EXPECT_EQ(product.getDefaultFile().loadFileAsString(), first);
}
