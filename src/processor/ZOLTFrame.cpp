/*
 * Ties the current product to the host: bus layouts, playback calls, bypass, saved state, undo
 * history and menus. Playback calls go on to the product when there is one; without one the frame
 * still has a name and a state of its own. createStateXml and setStateFromXml mirror each other,
 * so a changed attribute name or child order in one has to be matched in the other. Loading a
 * state and resetting both clear the undo history and send a change message.
 */
#include "ZOLTFrame.h"

#include "Exp2Tables.h"
#include "PresetListBase.h"
#include "Translate.h"

namespace
{
struct ChannelPair
{
    int inputs, outputs;
};

juce::Array<ChannelPair> parseConfigurations()
{
    // A double underscore separates the pairs and a single one the two counts, so "2_2__4_2"
    // becomes "2_2;4_2" and then {2, 2} and {4, 2}. The double one is replaced first, since the
    // tokens are split at single characters.
    juce::Array<ChannelPair> pairs;
    for (auto& entry : juce::StringArray::fromTokens(juce::String(ZOLTFrame::channelConfigurations)
                                                         .replace("__", ";"), ";", {}))
    {
        const auto counts = juce::StringArray::fromTokens(entry, "_", {});
        pairs.add({ counts[0].getIntValue(), counts[1].getIntValue() });
    }
    return pairs;
}
}

juce::AudioProcessor::BusesProperties ZOLTFrame::makeBusesProperties()
{
    const auto first = parseConfigurations().getFirst();
    // The first configuration gives the default buses, one stereo bus for two channels, with only
    // the first in each direction enabled: four inputs give input1 on and input2 off. A count
    // below two adds no bus.
    BusesProperties buses;
    if (first.inputs > 1)
        for (int i = 0; i < first.inputs / 2; ++i)
            buses.addBus(true, "input" + juce::String(i + 1), juce::AudioChannelSet::stereo(), i == 0);
    if (first.outputs > 1)
        for (int i = 0; i < first.outputs / 2; ++i)
            buses.addBus(false, "output" + juce::String(i + 1), juce::AudioChannelSet::stereo(), i == 0);
    return buses;
}

ZOLTFrame::ZOLTFrame() : AudioProcessorLight(makeBusesProperties())
{
    fillExp2Tables();
    history = std::make_unique<ZOLTHistory>(&lock);
    constructed = true;
    power.setIconName("power");
    showHelp.setIconName("help");
    updateDescriptions();
    contextEditorManager.setCurrentScene(&scene);
    setApplicationCommandManagerToWatch(this);
    // Comes last, so that nothing set during construction can be undone.
    history->clearUndoHistory();
}

ZOLTFrame::~ZOLTFrame()
{
    deleteProduct();
    masterReference.clear();
    history.reset();
    setApplicationCommandManagerToWatch(nullptr);
}

void ZOLTFrame::deleteProduct()
{
    clearHostParameters();
    // The member is null before the product's destructor runs, so a call back into the frame from
    // there finds no product.
    std::unique_ptr<Product> old;
    std::swap(old, product);
    old.reset();
}

void ZOLTFrame::updateDescriptions()
{
    power.setDescription(Translate::getInstance()->getPlainText("shared", "14"));
}

bool ZOLTFrame::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    // Only the first bus in each direction is compared; with no bus at all the count is 0.
    const int inputs = layouts.inputBuses.isEmpty() ? 0 : layouts.inputBuses.getReference(0).size();
    const int outputs = layouts.outputBuses.isEmpty() ? 0 : layouts.outputBuses.getReference(0).size();
    const auto pairs = parseConfigurations();
    for (int i = pairs.size(); --i >= 0;)
        if (pairs[i].inputs == inputs && pairs[i].outputs == outputs)
            return true;
    return false;
}

const juce::String ZOLTFrame::getName() const
{
    return product != nullptr ? product->getName() : AudioProcessorLight::getName();
}

const juce::String ZOLTFrame::getProgramName(int)
{
    return getName();
}

void ZOLTFrame::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    if (product != nullptr)
        product->prepareToPlay(sampleRate, maximumBlockSize);
}

void ZOLTFrame::releaseResources()
{
    if (product != nullptr)
        product->releaseResources();
}

void ZOLTFrame::setBypassed(bool shouldBypass)
{
    if (shouldBypass == isBypassed())
        return;
    // The parameter is the inverse of bypass: 1 is on, 0 is bypassed.
    power.setValue(nullptr, {}, true, shouldBypass ? 0.0 : 1.0);
    juce::ChangeBroadcaster::sendChangeMessage();
}

void ZOLTFrame::setProduct(Product* newProduct)
{
    // Without this test the same object would be put back and then deleted by old on return.
    if (newProduct == product.get())
        return;
    // The frame takes ownership of the new product. The old one is deleted on return, when the new
    // one is already in place.
    std::unique_ptr<Product> old(product.release());
    product.reset(newProduct);
}

void ZOLTFrame::setAboutRequested(bool requested)
{
    aboutRequest = requested ? "_" : "";
    juce::ChangeBroadcaster::sendChangeMessage();
}

namespace
{
// A stored editor size is taken only when a window could have it.
int storedEditorSize(const juce::XmlElement& state, const char* name, int current)
{
    // A missing attribute, zero, a negative number or anything above 16384 keeps the current size.
    const int stored = state.getIntAttribute(name, current);
    return stored > 0 && stored <= 16384 ? stored : current;
}
}

std::unique_ptr<juce::XmlElement> ZOLTFrame::createStateXml()
{
    auto state = std::make_unique<juce::XmlElement>(getName());
    // Has to stay the first child: setStateFromXml takes the key mappings from there.
    state->addChildElement(getKeyMappings()->createXml(true).release());
    state->setAttribute("instanceid", getIdText());
    state->setAttribute("guiw", guiWidth);
    state->setAttribute("guih", guiHeight);
    state->setAttribute("bypassed", isBypassed() ? 1 : 0);
    showHelp.writeCompactXml(*state, XmlAble::wholeState, {});
    if (product == nullptr)
        return state;

    product->getHelpDelayParameter().writeCompactXml(*state, XmlAble::wholeState, {});
    state->setAttribute("version", (double) product->getVersion());
    if (auto* list = product->getPresetList())
        list->saveToParent(*state, XmlAble::wholeState);
    else
        pluginParameters.saveToParent(*state, XmlAble::wholeState);
    // Read back only without a preset list, whose preset carries the same state.
    product->writeToXml(*state, XmlAble::wholeState);
    return state;
}

void ZOLTFrame::setStateFromXml(const juce::XmlElement& state)
{
    guiWidth = storedEditorSize(state, "guiw", guiWidth);
    guiHeight = storedEditorSize(state, "guih", guiHeight);
    showHelp.readCompactXml(state, XmlAble::wholeState, nullptr, {});
    if (product != nullptr)
        product->getHelpDelayParameter().readCompactXml(state, XmlAble::wholeState, nullptr, {});
    // A missing attribute falls back to the present value, which leaves the bypass state as it is.
    setBypassed(state.getBoolAttribute("bypassed", isBypassed()));
    setId(juce::Uuid(state.getStringAttribute("instanceid", getIdText())));

    suspendProcessing(true);
    {
        // Under the processing lock, like every edit: the oversamplers it changes take their own locks after
        // this one and report the new latency under it again, so no thread takes the two the other way round.
        const juce::ScopedLock sl(lock);
        if (auto* first = state.getFirstChildElement())
            getKeyMappings()->restoreFromXml(*first);
        if (product != nullptr)
        {
            if (auto* list = product->getPresetList())
            {
                list->loadFromParent(state, XmlAble::wholeState, nullptr);
            }
            else
            {
                pluginParameters.loadFromParent(state, XmlAble::wholeState, nullptr);
                product->readFromXml(state, XmlAble::wholeState, nullptr);
            }
        }
    }
    suspendProcessing(false);

    // Undo steps recorded before the load would refer to values it has replaced.
    history->clear();
    juce::ChangeBroadcaster::sendChangeMessage();
}

bool ZOLTFrame::resetProduct()
{
    // Sent synchronously, so listeners have run before the reset starts and again before this
    // method returns.
    juce::ChangeBroadcaster::sendSynchronousChangeMessage();
    if (product != nullptr)
        product->reset();
    history->clear();
    juce::ChangeBroadcaster::sendSynchronousChangeMessage();
    return true;
}

juce::StringArray ZOLTFrame::getMenuBarNames()
{
    return getCommandCategories();
}

juce::PopupMenu ZOLTFrame::getMenuForIndex(int, const juce::String& menuName)
{
    juce::PopupMenu menu;
    // Menu names are the command categories from getMenuBarNames, so the name alone finds the
    // commands and the index is not needed.
    for (auto command : getCommandsInCategory(menuName))
        menu.addCommandItem(this, command);
    return menu;
}
