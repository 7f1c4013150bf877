#include "Skin.h"

#include "NumberText.h"
#include "SkinLoader.h"
#include "SkinPicture.h"
#include "SkinResetSizeButton.h"
#include "StoredXml.h"
#include "ZOLTHistory.h"

#include <cmath>

Skin::Skin()
{
    // Made here, not among the members: its weak reference needs the skin's reference master built first.
    loader = std::make_unique<Loader>(this);
    scaleValue.addListener(this);
}

Skin::~Skin()
{
    // The loader reads the comps and writes the images: it ends before any of them goes.
    loader->stop();
    scaleValue.removeListener(this);
    skinFile = juce::File();
    comps.deleteAllQuietly();
    background = juce::Image();
    backgroundGrant.release();
    masterReference.clear();
    loader.reset();
}

SkinComp* Skin::createComp()
{
    return new SkinComp(this);
}

int Skin::getWidth()
{
    return baseBounds.getBounds().getWidth();
}

int Skin::getHeight()
{
    return baseBounds.getBounds().getHeight();
}

juce::File Skin::getFolder() const
{
    return skinFile == juce::File() ? juce::File() : skinFile.getParentDirectory();
}

bool Skin::loadFromFile(const juce::File& file)
{
    auto root = StoredXml::parseFile(file);
    if (root == nullptr)
        return false;
    // The loader reads the skin file's folder: it stops before the file changes.
    loader->stop();
    skinFile = file;
    loadFromXml(*root);
    return true;
}

void Skin::clearComps()
{
    loader->stop();
    {
        // The temporary history's trash owns the removed comps and deletes them when it goes.
        ZOLTHistory history;
        comps.clear(&history);
        history.clear();
    }
    sendChangeMessage();
}

void Skin::loadFromXml(const juce::XmlElement& root)
{
    clearComps();
    setName(root.getStringAttribute("name"));

    // A ratio that is no number would leave the scale unset; it reads as the default instead.
    auto ratio = NumberText::readDoubleAttribute(root, "screenRatio", defaultScreenRatio);
    if (std::isnan(ratio))
        ratio = defaultScreenRatio;
    // Kept as the file says: the scale it gives is clamped to what fits the screen.
    screenRatio = ratio;
    baseBounds.setBounds(BoundsDriver::readClamped(root.getStringAttribute("bounds")));
    viewBounds.setSize(0, 0);

    // The loader is stopped, so nothing else touches the background now.
    background = juce::Image();
    backgroundGrant.release();
    backgroundLoaded = false;
    memoryBudget->beginLoad(getName());

    compsLeftOut = 0;
    if (auto* list = root.getChildByName("comps"))
        for (auto* child : list->getChildIterator())
        {
            if (comps.size() >= maximumComps)
            {
                ++compsLeftOut;
                continue;
            }
            auto* comp = createComp();
            comp->moveTo(&comps, -1, nullptr);
            comp->loadFromXml(*child);
        }
    if (compsLeftOut > 0)
        juce::Logger::writeToLog("skin \"" + getName() + "\": " + juce::String(compsLeftOut) + " comps after the first "
                                 + juce::String(maximumComps) + " left out");

    fitToScreen();
    loader->start();
}

void Skin::setScale(double newScale, bool notifyAll)
{
    if (std::isnan(newScale))
        return;
    // The largest scale wins over the smallest: a skin too large for the screen at the smallest scale
    // still fits it. The current scale given again is stored anew only where a new base size or screen no
    // longer holds it.
    const auto clamped = juce::jmin(getLargestScale(), juce::jmax(minimumScale, newScale));
    if (newScale == scale && clamped == scale)
        return;
    scale = clamped;

    if (notifyAll)
    {
        sendChangeMessage();
        notifyComps(true);
        scaleValue = scale;
    }
    else
        notifyComps(false);
}

void Skin::fitToScreen()
{
    viewBounds.setSize(0, 0);
    setScale(getFitToScreenScale(), true);
}

double Skin::getFitToScreenScale()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (display == nullptr)
        return 1.0;
    return getFitToScreenScale(display->userArea);
}

double Skin::getFitToScreenScale(juce::Rectangle<int> userArea)
{
    const auto ratio = getScreenRatio();
    const auto result = juce::jmin(std::trunc(userArea.getWidth() * ratio) / getWidth(),
                                   std::trunc(userArea.getHeight() * ratio) / getHeight());
    return std::isnan(result) ? 1.0 : result;
}

double Skin::getLargestScale()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return getLargestScale(display != nullptr ? display->userArea : juce::Rectangle<int>(maximumPanelSide, maximumPanelSide));
}

double Skin::getLargestScale(juce::Rectangle<int> userArea)
{
    const int w = getWidth(), h = getHeight();
    if (w <= 0 || h <= 0)
        return maximumScale;
    const int widest = juce::jlimit(1, maximumPanelSide, userArea.getWidth());
    const int highest = juce::jlimit(1, maximumPanelSide, userArea.getHeight());
    return juce::jmin(maximumScale, (double) widest / w, (double) highest / h);
}

double Skin::getScaleToFit(juce::Rectangle<int> area)
{
    return juce::jmin((double) area.getWidth() / getWidth(), (double) area.getHeight() / getHeight());
}

void Skin::notifyComps(bool synchronous)
{
    for (int i = comps.size(); --i >= 0;)
        if (auto* comp = getComp(i))
        {
            if (synchronous)
                comp->sendSynchronousChangeMessage();
            else
                comp->sendChangeMessage();
        }
}

SkinComp* Skin::findComp(const juce::String& id)
{
    for (int i = comps.size(); --i >= 0;)
        if (auto* comp = getComp(i))
            if (comp->getName() == id)
                return comp;
    return nullptr;
}

juce::Image& Skin::getBackgroundImage()
{
    const juce::ScopedLock sl(imageLock);
    if (! backgroundLoaded)
    {
        background = SkinPicture::load(getFolder(), "background.jpg", memoryBudget, backgroundGrant);
        backgroundLoaded = true;
    }
    return background;
}

juce::Array<juce::PropertyComponent*> Skin::getPropertyComponents()
{
    scaleValue = scale;
    auto* scaleSlider = new juce::SliderPropertyComponent(scaleValue, "scale", 0.1, 10.0, 0.0);
    scaleSlider->setComponentID("SkinScale");
    auto* reset = new ResetSizeButton(this);
    reset->setComponentID("SkinScaleReset");
    auto* readouts = new juce::BooleanPropertyComponent(showReadouts, "show parameter readouts", "visible");
    readouts->setComponentID("SkinReadouts");
    return { scaleSlider, reset, readouts };
}

void Skin::valueChanged(juce::Value& value)
{
    if (! value.refersToSameSourceAs(scaleValue))
        return;
    viewBounds.setSize(0, 0);
    setScale((double) scaleValue.getValue(), true);
}
