/*
 * Ties one effect element to the frame, the host's parameter list and a skin. The constructor
 * builds the element through the factory, registers its parameters with the frame and then loads
 * skin and default. Audio goes through the element's oversampling in place, and a parameter change
 * ends either in a skin load or in a new latency report to the frame. State is the element's XML
 * plus the skin settings, and the product works without an element, passing audio through.
 */
#include "MultiFxProduct.h"

#include "MultiFxFrame.h"
#include "NumberText.h"
#include "XmlAbleFactory.h"
#include "XmlAbleFactoryProduct.h"

namespace
{
juce::String productName(XmlAbleFactory* factory)
{
    if (factory != nullptr)
        return factory->getName();
#ifdef JucePlugin_Name
    return JucePlugin_Name;
#else
    return "Halvork";
#endif
}

const juce::String skinFileName { "skin.zoltskin" };
}

MultiFxProduct::MultiFxProduct(MultiFxFrame* f, XmlAbleFactory* fac)
    : SimpleProduct<Preset>(f, productName(fac)), frame(f)
{
    if (f != nullptr)
        f->setMultiFxProduct(this);

    factory.reset(fac);
    if (factory != nullptr)
    {
        // A result of another type stays with the local pointer and is deleted, which leaves the
        // product without an element.
        auto made = factory->create(nullptr);
        if (auto* chainElement = dynamic_cast<MultiFXChainElement*>(made.get()))
        {
            // Ownership moves to the member; without the release both pointers would delete the
            // element.
            made.release();
            element.reset(chainElement);
        }
    }

    if (element != nullptr)
    {
        // The product owns its element; no row's delete button may hand it to the trash.
        element->setHeldByOwner(true);
        element->addListener(this);
        element->addOverSamplerListener(this);
        if (f != nullptr)
            element->setProcessingLock(&f->getLock());

        if (f != nullptr)
        {
            // The host sees the element's parameters last to first; the meters are not for the host.
            const auto parameters = element->getParameters();
            // Elements A, B, C reach the host as C, B, A. The host addresses parameters by index,
            // so this order must stay stable.
            for (int i = parameters.size(); --i >= 0;)
                if (! parameters.getUnchecked(i)->isDisplayOnly())
                    f->getPluginParameters().add(parameters.getUnchecked(i));
            // The adapters are made from the list, so it has to be filled first.
            f->updateHostParameters();
        }
    }

    // loadSkin dereferences the skin, so the object must exist before it is called.
    skin = std::make_unique<ZOLTSkin>();
    loadSkin("default");
    loadDefault();
}

MultiFxProduct::~MultiFxProduct()
{
    // Weak references to the product turn null before any of its parts are destroyed.
    masterReference.clear();
    // The host list does not own the element's parameters: cut it before they go.
    if (auto* f = frame.get())
        if (f->getProduct() == this || f->getProduct() == nullptr)
            f->clearHostParameters();
    // From here on updateLatency finds no frame, so a late callback from the element reports
    // nothing.
    frame = nullptr;
    skinsParameter.reset();
    element.reset();
    factory.reset();
    skin.reset();
}

//==============================================================================
// Audio

void MultiFxProduct::processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer&)
{
    // Without an element the audio passes through unchanged.
    if (element == nullptr)
        return;
    element->upsampleInput(buffer);
    if (element->getNumChannelSlots() > 0)
        element->processOversampled(element->getOversampledBuffer(0),
                                    element->getNumStateCells() > 0 ? element->getStateCells() : nullptr);
    element->downsampleOutput(buffer);
}

void MultiFxProduct::prepareToPlay(double sampleRate, int blockSize)
{
    if (element == nullptr)
        return;
    element->prepareToPlay(sampleRate, blockSize);
    // The latency is read only after the element has been prepared.
    element->prepareProcessState();
    updateLatency();
}

void MultiFxProduct::releaseResources()
{
    if (element != nullptr)
        element->releaseResources();
}

void MultiFxProduct::updateLatency()
{
    if (element != nullptr)
        if (auto* f = frame.get())
            f->setLatency(element->getLatencySamples());
}

void MultiFxProduct::elementParameterChanged(Parameter*)
{
    updateLatency();
}

void MultiFxProduct::parameterChanged(Parameter* changed, ZOLTHistory*)
{
    if (changed != nullptr && changed == skinsParameter.get())
    {
        // The option whose value matches gives the skin's folder name; with no match the skin
        // stays as it is.
        for (auto* option : changed->getOptions())
            if (option->getValue() == changed->getValue())
            {
                loadSkin(option->getName());
                return;
            }
        return;
    }
    elementParameterChanged(changed);
}

//==============================================================================
// Skin

juce::File MultiFxProduct::getSkinsFolder()
{
    return getDataFolder().getChildFile("skins");
}

juce::File MultiFxProduct::resolveStoredSkinPath(const juce::String& storedPath)
{
    // Only the last folder name counts, so a state saved on another machine finds its skin here:
    // "C:\x\Blue\skin.zoltskin" leads to Blue below this skins folder. A path of fewer than two
    // steps has no folder name and gives an empty file.
    auto parts = juce::StringArray::fromTokens(storedPath.replaceCharacter('\\', '/'), "/", {});
    parts.removeEmptyStrings();
    if (parts.size() < 2)
        return {};
    const auto folderName = parts[parts.size() - 2];
    if (folderName == "." || folderName == "..")
        return {};
    return getSkinsFolder().getChildFile(folderName).getChildFile(skinFileName);
}

void MultiFxProduct::loadSkin(const juce::String& name)
{
    skinFile = getSkinsFolder().getChildFile(name).getChildFile(skinFileName);
    loadSkinFile();
}

void MultiFxProduct::loadSkinFile()
{
    // A missing file leaves the present skin in place, and a skin already loaded is not read
    // again.
    if (! skinFile.existsAsFile() || skin->getFile() == skinFile)
        return;
    if (skin->loadFromFile(skinFile) && element != nullptr)
        skin->bindParameters(element->getParameters());
}

bool MultiFxProduct::hasFixedSize()
{
    return skin->getFile().existsAsFile();
}

juce::Rectangle<float> MultiFxProduct::getFixedBounds()
{
    // A skin of 800 by 500 at scale 1.5 gives 1200 by 750.
    return { 0.0f, 0.0f, (float) (skin->getWidth() * skin->getScale()), (float) (skin->getHeight() * skin->getScale()) };
}

//==============================================================================
// Presets and state

std::unique_ptr<Preset> MultiFxProduct::createPreset(PresetListBase* list, int mode)
{
    auto preset = SimpleProduct<Preset>::createPreset(list, mode);
    writeToXml(*preset, mode);
    openGL.writeCompactXml(*preset, mode, {});
    // The preset takes ownership of its child, so it gets a copy.
    preset->addChildElement(new juce::XmlElement(*uistate));
    return preset;
}

void MultiFxProduct::applyPreset(PresetListBase*, const juce::XmlElement& preset, ZOLTHistory* history, int mode)
{
    // A preset without this child keeps the current one.
    if (auto* stored = preset.getChildByName("uistate"))
        uistate = std::make_unique<juce::XmlElement>(*stored);
    openGL.readCompactXml(preset, mode, history, {});
    readFromXml(preset, mode, history);
}

void MultiFxProduct::writeToXml(juce::XmlElement& e, int mode)
{
    if (element != nullptr)
        element->writeToXml(e, mode);
    e.setAttribute("skin", skinFile.getFullPathName());
    // Before any skin was loaded the scale is unset (-1); stored, it would read back as the smallest scale.
    e.setAttribute("uiscale", skin->getScale() > 0.0 ? skin->getScale() : 1.0);
    e.setAttribute("showPopups", skin->isShowingPopups() ? 1 : 0);
}

void MultiFxProduct::readFromXml(const juce::XmlElement& e, int mode, ZOLTHistory* history)
{
    if (element != nullptr)
        element->readFromXml(e, mode, history);
    // The skin attributes are written in every mode but read back only from a whole state, so
    // applying a lesser preset does not change the user's skin, scale or popups.
    if (mode != wholeState)
        return;

    if (e.hasAttribute("skin"))
    {
        const auto resolved = resolveStoredSkinPath(e.getStringAttribute("skin"));
        // An unusable stored path keeps the skin file already chosen.
        if (resolved != juce::File())
            skinFile = resolved;
    }
    loadSkinFile();
    skin->setScale(NumberText::readDoubleAttribute(e, "uiscale", 1.0), true);
    skin->setShowPopups(e.getBoolAttribute("showPopups", false));
}
