#include "Product.h"

#include "BuildInfo.h"
#include "DataFolders.h"
#include "DocTool.h"
#include "FrameToolbar.h"
#include "ParameterPropertyComp.h"
#include "ParameterSourceGUI.h"
#include "PimseyLook.h"
#include "Preset.h"
#include "StatusBar.h"
#include "StoredXml.h"
#include "Translate.h"
#include "ZOLTFrame.h"

namespace
{
// The about text's paragraphs are the numbered entries from 0 up to this one.
constexpr int lastInfoParagraph = 4;
}

Product::SafeDefaultButton::SafeDefaultButton(Product* p)
    : juce::ButtonPropertyComponent("save current state as default", false), product(p)
{
    setComponentID("SaveDefault");
}

void Product::SafeDefaultButton::buttonClicked()
{
    auto* p = product.get();
    if (p != nullptr && p->saveDefaultState() == DefaultSave::failed)
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, "save current state as default",
                                               "The default state could not be written to "
                                                   + p->getDefaultFile().getFullPathName());
}

Product::Product(ZOLTFrame* f, const juce::String& name) : frame(f)
{
    SimpleNamableObject::setName(name);
    DocTool::getInstance()->setProduct(this);
    uistate = std::make_unique<juce::XmlElement>("uistate");
    config = StoredXml::parseFile(getCommonDataFolder().getChildFile("config.xml"));
    if (config != nullptr)
        openGL.setValue(nullptr, {}, true, config->getBoolAttribute("openGL", openGL.isOn()) ? 1.0 : 0.0);
    if (f != nullptr)
        f->setProduct(this);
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

std::unique_ptr<juce::Component> Product::createEditor()
{
    return std::make_unique<ParameterSourceGUI>(this);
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
    return { 0.0f, 0.0f, 900.0f, (float) (900.0 / goldenRatio) };
}

std::unique_ptr<juce::Component> Product::createStatusBar()
{
    auto bar = std::make_unique<StatusBar>();
    bar->setInterceptsMouseClicks(false, true);
    bar->setSize(0, PimseyLook::rowSize);
    return bar;
}

bool Product::isOpenGLOffered() const
{
    return config == nullptr || config->getBoolAttribute("openGL", true);
}

juce::Array<juce::PropertyComponent*> Product::getPropertyComponents()
{
    juce::Array<juce::PropertyComponent*> components;
    auto* f = getFrame();
    if (f != nullptr)
        components.add(new ParameterPropertyComp(&f->power));
    components.add(new SafeDefaultButton(this));
    if (f != nullptr)
        components.add(new ParameterPropertyComp(&f->showHelp));
    components.add(new ParameterPropertyComp(&helpDelay));
    if (isOpenGLOffered())
        components.add(new ParameterPropertyComp(&openGL));
    return components;
}

std::unique_ptr<FrameToolbar> Product::createToolbar()
{
    if (auto* f = getFrame())
        return std::make_unique<FrameToolbar>(*f);
    return nullptr;
}

std::unique_ptr<Preset> Product::createPreset(PresetListBase*, int mode)
{
    auto preset = std::make_unique<Preset>(getName(), (double) getVersion());
    if (auto* f = getFrame())
        f->getPluginParameters().saveToParent(*preset, presetMode);
    openGL.writeCompactXml(*preset, mode, {});
    preset->addChildElement(new juce::XmlElement(*uistate));
    return preset;
}

void Product::applyPreset(PresetListBase*, const juce::XmlElement& preset, ZOLTHistory* history, int mode)
{
    if (auto* f = getFrame())
        f->getPluginParameters().loadFromParent(preset, mode, history);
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
    return createOverwriteMenu().show() == overwriteItemId;
}

bool Product::saveAsDefault()
{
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
    if (auto root = StoredXml::parseFile(getDefaultFile()))
        applyPreset(nullptr, *root, nullptr, wholeState);
}
