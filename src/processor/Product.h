#pragma once

#include <JuceHeader.h>

#include "OnOffParameter.h"
#include "ParameterSource.h"
#include "PresetListListener.h"
#include "PresetSource.h"
#include "PropertySource.h"
#include "SimpleNamableObject.h"
#include "SimpleParameter.h"
#include "XmlAble.h"

class FrameToolbar;
class PresetListBase;
class ZOLTFrame;
class ZOLTHistory;

// The product-specific side of a processor frame, which owns it: name and version, the product-wide settings
// ("helpDelay", "openGL"), the interface state kept across editors ("uistate"), the configuration from
// "config.xml", the default state in "default.xml", the data folders, the editor's help bar, toolbar and size,
// the global settings and the preset hooks.
class Product : public ParameterSource,
                public juce::MouseListener,
                public PresetSource,
                public PresetListListener,
                public virtual XmlAble,
                public virtual PropertySource,
                public virtual SimpleNamableObject
{
public:
    // The settings row that stores the current state as the default one.
    class SafeDefaultButton : public juce::ButtonPropertyComponent
    {
    public:
        explicit SafeDefaultButton(Product* product);
        void buttonClicked() override;
        juce::String getButtonText() const override { return "save"; }

    private:
        juce::WeakReference<Product> product;
    };

    // Links itself to the frame, which takes ownership; a null frame makes a product on its own.
    Product(ZOLTFrame* frame, const juce::String& name);
    ~Product() override;

    XMLABLE_CLASS_WORD(Product)
    void readFromXml(const juce::XmlElement&, int, ZOLTHistory*) override {}
    void writeToXml(juce::XmlElement&, int) override {}

    // The about screen's picture; a null image when the product has none.
    virtual juce::Image createLogo() { return {}; }
    juce::String getName() override;
    virtual float getVersion();
    // A view of the product's own parameters.
    virtual std::unique_ptr<juce::Component> createEditor();
    virtual void prepareToPlay(double sampleRate, int maximumBlockSize) = 0;
    virtual void releaseResources() = 0;
    // Called by the frame on the audio thread, under its processing lock.
    virtual void processBlock(juce::AudioSampleBuffer&, juce::MidiBuffer&) {}
    virtual void reset() {}
    Parameter* getParameter(int) override { return nullptr; }
    int getNumParameters() override { return 0; }
    // The about screen's paragraphs, separated by blank lines.
    virtual juce::String getInfoText();
    virtual bool hasFixedSize() { return false; }
    virtual juce::Rectangle<float> getFixedBounds() { return {}; }
    // The editor's minimum size when the size is not fixed: 900 wide, 900 divided by the golden ratio high.
    virtual juce::Rectangle<float> getDefaultBounds();
    // The editor's help bar, one row high.
    virtual std::unique_ptr<juce::Component> createStatusBar();
    // The global settings; the caller owns the components.
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override;
    juce::String getPropertySectionName() override { return "global settings"; }
    virtual std::unique_ptr<FrameToolbar> createToolbar();
    std::unique_ptr<Preset> createPreset(PresetListBase* list, int mode) override;
    void applyPreset(PresetListBase* list, const juce::XmlElement& preset, ZOLTHistory* history, int mode) override;
    void mouseUp(const juce::MouseEvent&) override {}
    virtual ZOLTFrame* getFrame();
    virtual PresetListBase* getPresetList() { return nullptr; }
    // Writes the current state as the default state, asking first when one exists; answers whether it was
    // written.
    virtual bool saveAsDefault();
    enum class DefaultSave { written, cancelled, failed };
    // The same, telling a cancelled question from a failed write.
    DefaultSave saveDefaultState();
    // Applies the default state as a whole state; a missing or unreadable file changes nothing.
    virtual void loadDefault();

    // Asked before an existing default state is replaced: true goes on. Shows the question and waits.
    virtual bool confirmOverwriteDefault();
    // The question, built apart from showing it: its one item has the id overwriteItemId.
    static juce::PopupMenu createOverwriteMenu();
    static constexpr int overwriteItemId = 1;

    // The version string parsed as a number.
    static double getVersionNumber();
    // This build's commit and build time.
    static juce::String getBuildString();
    // The common data folder / the product's name: skins, help texts and the help database.
    juce::File getDataFolder();
    // The user's folder / the product's name / "default.xml".
    juce::File getDefaultFile();
    // The name of the help-text table in the data folder.
    static juce::String getHelpTextFileName();

    SimpleParameter& getHelpDelayParameter() { return helpDelay; }
    OnOffParameter& getOpenGLParameter() { return openGL; }
    juce::XmlElement& getUIState() { return *uistate; }
    // The root of "config.xml", or null when it was missing or unreadable.
    const juce::XmlElement* getConfig() const { return config.get(); }
    // Whether the settings offer "openGL": not when "config.xml" says openGL is false.
    bool isOpenGLOffered() const;

protected:
    SimpleParameter helpDelay { "helpDelay", 0.0, 2.0, 0.2 };
    OnOffParameter openGL { "openGL", false };
    std::unique_ptr<juce::XmlElement> uistate;
    std::unique_ptr<juce::XmlElement> config;

private:
    juce::WeakReference<ZOLTFrame> frame;

    JUCE_DECLARE_WEAK_REFERENCEABLE(Product)
    JUCE_DECLARE_NON_COPYABLE(Product)
};
