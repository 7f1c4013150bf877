#pragma once

#include <JuceHeader.h>

#include "MultiFXChainElement.h"
#include "MultiOverSampler.h"
#include "ParameterListener.h"
#include "Preset.h"
#include "SimpleProduct.h"
#include "ZOLTSkin.h"

class MultiFxFrame;
class XmlAbleFactory;

// The product of this program: it owns the single effect element, its factory and the skin, turns the frame's
// calls into calls on the element, keeps the host latency up to date and chooses, loads and stores the skin.
class MultiFxProduct : public SimpleProduct<Preset>,
                       public MultiOverSampler::Listener,
                       public ParameterListener,
                       public MultiFXChainElement::Listener
{
public:
    // Takes ownership of the factory; the frame takes ownership of the product.
    MultiFxProduct(MultiFxFrame* frame, XmlAbleFactory* factory);
    ~MultiFxProduct() override;

    XMLABLE_CLASS_WORD(MultiFxProduct)
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;
    void writeToXml(juce::XmlElement& element, int mode) override;

    void processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer& midi) override;
    void prepareToPlay(double sampleRate, int blockSize) override;
    void releaseResources() override;

    bool hasFixedSize() override;
    juce::Rectangle<float> getFixedBounds() override;
    std::unique_ptr<juce::Component> createEditor() override;
    std::unique_ptr<FrameToolbar> createToolbar() override;
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override;
    std::unique_ptr<Preset> createPreset(PresetListBase* list, int mode) override;
    void applyPreset(PresetListBase* list, const juce::XmlElement& preset, ZOLTHistory* history, int mode) override;

    virtual void addPropertiesToPanel(juce::PropertyPanel& panel) override;
    void parameterChanged(Parameter* changed, ZOLTHistory* history) override;
    // Loads the skin of that folder under the skins folder.
    virtual void loadSkin(const juce::String& name);
    // Loads skinFile unless it is missing or already loaded, and binds the element's parameters to it.
    virtual void loadSkinFile();
    virtual void elementParameterChanged(Parameter* changed);
    virtual void updateLatency();

    void overSamplingChanged(double) override { updateLatency(); }
    void elementLatencyChanged() override { updateLatency(); }

    MultiFXChainElement* getElement() const { return element.get(); }
    MultiFxFrame* getMultiFxFrame() const { return frame.get(); }
    ZOLTSkin& getSkin() { return *skin; }
    const juce::File& getSkinFile() const { return skinFile; }
    juce::File getSkinsFolder();
    // The skin file of a stored path: its folder name, looked up under the skins folder; the path itself is
    // never followed. Empty when the path names no folder.
    juce::File resolveStoredSkinPath(const juce::String& storedPath);
    // "skins", while the settings offer a choice of skins.
    SimpleParameter* getSkinsParameter() const { return skinsParameter.get(); }

private:
    juce::File skinFile;
    std::unique_ptr<ZOLTSkin> skin;
    std::unique_ptr<XmlAbleFactory> factory;
    std::unique_ptr<MultiFXChainElement> element;
    std::unique_ptr<SimpleParameter> skinsParameter;
    juce::WeakReference<MultiFxFrame> frame;

    JUCE_DECLARE_WEAK_REFERENCEABLE(MultiFxProduct)
    JUCE_DECLARE_NON_COPYABLE(MultiFxProduct)
};
