/*
 * Gathers the live state into presets and puts it back, with the frame's plugin parameters, the
 * openGL switch and the interface state travelling in one element. The default state takes the
 * same path: saveDefaultState extends what createPreset makes before writing it, and loadDefault
 * hands the parsed file to applyPreset. Construction depends on order, since the data folder is
 * found by the product's name and the descriptions come from the help texts stored there.
 */
#include "Product.h"

#include "BuildInfo.h"
#include "DataFolders.h"
#include "DocTool.h"
#include "Preset.h"
#include "StoredXml.h"
#include "Translate.h"
#include "ZOLTFrame.h"

namespace
{
// The about text's paragraphs are the numbered entries from 0 up to this one.
constexpr int lastInfoParagraph = 4;
}

Product::Product(ZOLTFrame* f, const juce::String& name) : frame(f)
{
    // Set before anything else, because getDataFolder() below builds its path from the name.
    SimpleNamableObject::setName(name);
    DocTool::getInstance()->setProduct(this);
    uistate = std::make_unique<juce::XmlElement>("uistate");
    config = StoredXml::parseFile(getCommonDataFolder().getChildFile("config.xml"));
    // A missing file, or one without the attribute, leaves the switch at its declared default,
    // off.
    if (config != nullptr)
        openGL.setValue(nullptr, {}, true, config->getBoolAttribute("openGL", openGL.isOn()) ? 1.0 : 0.0);
    if (f != nullptr)
        f->setProduct(this);
    // Must come before the getText calls below, which look their descriptions up in this table.
    Translate::getInstance()->loadFromFile(getDataFolder().getChildFile(getHelpTextFileName()));

    helpDelay.setLabel("help delay");
    helpDelay.setDescription(Translate::getInstance()->getText("shared", "helpDelay"));
    openGL.setLabel("openGL");
    openGL.setDescription(Translate::getInstance()->getText("shared", "openGL"));
    // The frame's switches were described before the table was loaded.
    if (f != nullptr)
        f->updateDescriptions();
}

Product::~Product()
{
    // Cleared first, so that weak references to the product, such as a preset list's, read null
    // before any member goes.
    masterReference.clear();
    frame = nullptr;
    config.reset();
    uistate.reset();
}

juce::String Product::getName()
{
    return SimpleNamableObject::getName();
}

double Product::getVersionNumber()
{
#ifdef JucePlugin_VersionString
    // Parsing stops at a second point and drops trailing zeros: "1.8.2" gives 1.8, and "1.10"
    // gives 1.1, which compares lower than 1.9.
    return juce::String(JucePlugin_VersionString).getDoubleValue();
#else
    return 1.8;
#endif
}

float Product::getVersion()
{
    return (float) getVersionNumber();
}

juce::String Product::getBuildString()
{
    return juce::String(BuildInfo::commit()) + " built " + BuildInfo::time();
}

juce::String Product::getHelpTextFileName()
{
    return "helptexts.json";
}

juce::File Product::getDataFolder()
{
    return getCommonDataFolder().getChildFile(getName());
}

juce::File Product::getDefaultFile()
{
    return getUserDataFolder().getChildFile(getName()).getChildFile("default.xml");
}

juce::String Product::getInfoText()
{
    Translate::Placeholders placeholders;
    placeholders.set("website", Translate::getInstance()->getWebsiteUrl().toString(false));
    placeholders.set("product", getName());
    placeholders.set("version", juce::String(getVersion(), 1));
    placeholders.set("build", getBuildString());

    juce::StringArray paragraphs;
    for (int i = 0; i <= lastInfoParagraph; ++i)
    {
        auto text = Translate::getInstance()->getPlainText("shared", juce::String(i), placeholders);
        if (text.isNotEmpty())
            paragraphs.add(text);
    }
    return paragraphs.joinIntoString("\n\n");
}

juce::Rectangle<float> Product::getDefaultBounds()
{
    const double goldenRatio = (1.0 + std::sqrt(5.0)) / 2.0;
    // With the ratio at about 1.618, the height comes to about 556.
    return { 0.0f, 0.0f, 900.0f, (float) (900.0 / goldenRatio) };
}

bool Product::isOpenGLOffered() const
{
    // Unlike the switch's own value, this falls back to true: without the attribute the setting is
    // offered but starts off.
    return config == nullptr || config->getBoolAttribute("openGL", true);
}

std::unique_ptr<Preset> Product::createPreset(PresetListBase*, int mode)
{
    auto preset = std::make_unique<Preset>(getName(), (double) getVersion());
    if (auto* f = getFrame())
        f->getPluginParameters().saveToParent(*preset, presetMode);
    openGL.writeCompactXml(*preset, mode, {});
    // The preset takes ownership of its child elements, so it gets a copy and uistate stays with
    // the product.
    preset->addChildElement(new juce::XmlElement(*uistate));
    return preset;
}

void Product::applyPreset(PresetListBase*, const juce::XmlElement& preset, ZOLTHistory* history, int mode)
{
    if (auto* f = getFrame())
        f->getPluginParameters().loadFromParent(preset, mode, history);
    // A preset without this element keeps the present interface state. Replacing it ends
    // references obtained earlier from getUIState().
    if (auto* stored = preset.getChildByName("uistate"))
        uistate = std::make_unique<juce::XmlElement>(*stored);
    openGL.readCompactXml(preset, mode, history, {});
    readFromXml(preset, mode, history);
}

ZOLTFrame* Product::getFrame()
{
    return frame.get();
}

juce::PopupMenu Product::createOverwriteMenu()
{
    juce::PopupMenu menu;
    menu.addItem(overwriteItemId, "overwrite current settings?");
    return menu;
}

bool Product::confirmOverwriteDefault()
{
    // Dismissing the menu returns 0, which counts as declining.
    return createOverwriteMenu().show() == overwriteItemId;
}

bool Product::saveAsDefault()
{
    // A cancelled question and a failed write both answer false here.
    return saveDefaultState() == DefaultSave::written;
}

Product::DefaultSave Product::saveDefaultState()
{
    const auto file = getDefaultFile();
    if (file.exists() && ! confirmOverwriteDefault())
        return DefaultSave::cancelled;
    // Only the folder is made here: an empty file left behind by a failed write would read as a default.
    if (! file.getParentDirectory().createDirectory())
        return DefaultSave::failed;

    auto preset = createPreset(nullptr, presetMode);
    saveToParent(*preset, wholeState);
    return preset->writeToFile(file) ? DefaultSave::written : DefaultSave::failed;
}

void Product::loadDefault()
{
    // No history is passed, so loading the default makes no undoable step.
    if (auto root = StoredXml::parseFile(getDefaultFile()))
        applyPreset(nullptr, *root, nullptr, wholeState);
}
