#pragma once

#include <JuceHeader.h>

#include "AudioProcessorLight.h"
#include "ContextEditorManager.h"
#include "ContextEditorManagerScene.h"
#include "IdObject.h"
#include "LayoutStore.h"
#include "OnOffParameter.h"
#include "Product.h"
#include "PropertySource.h"
#include "ZOLTHistory.h"

// The general processor frame: host parameters, the power and help switches, the processing lock, the undo
// history, the command manager and menu model, the context editors, the layout store, the editor size and the
// owned product.
class ZOLTFrame : public AudioProcessorLight,
                  public juce::ChangeListener,
                  public juce::ApplicationCommandManager,
                  public juce::MenuBarModel,
                  public PropertySource,
                  public LayoutStore,
                  public virtual juce::ChangeBroadcaster,
                  public virtual IdObject
{
public:
    // The channel configurations the frame accepts, as input_output pairs.
    static constexpr const char* channelConfigurations = "4_2__2_2__1_1__2_1";
    static BusesProperties makeBusesProperties();

    ~ZOLTFrame() override;

    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;
    const juce::String getName() const override;
    const juce::String getProgramName(int) override;
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}

    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    bool isBypassed() const { return power.getValue() == 0.0; }
    void setBypassed(bool shouldBypass);

    // Takes ownership; a different previous product is deleted.
    void setProduct(Product* newProduct);
    Product* getProduct() const { return product.get(); }
    ZOLTHistory* getHistory() { return history.get(); }
    juce::CriticalSection& getLock() { return lock; }
    bool isConstructed() const { return constructed; }

    void setAboutRequested(bool requested);
    bool isAboutRequested() const { return aboutRequest.isNotEmpty(); }

    // Sets the switches' descriptions from the help-text table; called again once the table is loaded.
    virtual void updateDescriptions();

    // The processor state: key mappings, identity, editor size, bypass, the help switch and delay, the
    // version, then the preset list (or the host parameters) and the product's own content.
    std::unique_ptr<juce::XmlElement> createStateXml() override;
    // Restores what the element holds; anything missing keeps its value. Ends with an empty undo history.
    void setStateFromXml(const juce::XmlElement& state) override;
    // The editor's "new": the product resets and the undo history empties; parameters keep their values.
    bool resetProduct();

    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    // One menu per command category, one item per command, in the command manager's order.
    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int index, const juce::String& menuName) override;
    void menuItemSelected(int, int) override {}

    int guiHeight = 556;
    int guiWidth = 900;
    bool fullscreen = false;
    OnOffParameter power { "power", true };
    OnOffParameter showHelp { "showHelp", false };
    ContextEditorManager contextEditorManager;
    ContextEditorManagerScene scene { &contextEditorManager };

protected:
    ZOLTFrame();

    // Deletes the product, clearing the pointer first, and empties the host list without deleting its entries.
    void deleteProduct();

    juce::CriticalSection lock;

private:
    bool constructed = false;
    std::unique_ptr<Product> product;
    juce::String aboutRequest;
    std::unique_ptr<ZOLTHistory> history;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ZOLTFrame)
};
