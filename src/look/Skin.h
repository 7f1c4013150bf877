#pragma once

#include <JuceHeader.h>

#include "BoundsDriver.h"
#include "OwnedList.h"
#include "PropertySource.h"
#include "SimpleNamableObject.h"
#include "SkinComp.h"
#include "SkinMemoryBudget.h"

// A picture-based front panel read from a skin file: a background image and a list of comps, each an image
// strip placed on the background, with the user-interface scale the views draw it at. The pictures are
// decoded by the skin's loader thread after each load.
class Skin : public SimpleNamableObject, public PropertySource, public juce::Value::Listener
{
public:
    class Loader;
    class ResetSizeButton;

    static constexpr double minimumScale = 0.2;
    static constexpr double maximumScale = 5.0;
    static constexpr double defaultScreenRatio = 0.5;
    // A skin file may hold more comps (a 16 MiB file holds millions); the comps after these are left out.
    static constexpr int maximumComps = 4096;
    // No side of the skin's panel exceeds this, whatever the scale or screen.
    static constexpr int maximumPanelSide = 8192;

    Skin();
    ~Skin() override;

    virtual SkinComp* createComp();
    virtual int getWidth();
    virtual int getHeight();
    // Replaces everything with what the element describes (see the skin file format); stops the loader
    // first and starts it again at the end.
    virtual void loadFromXml(const juce::XmlElement& root);
    juce::Array<juce::PropertyComponent*> getPropertyComponents() override;
    juce::String getPropertySectionName() override { return "ui"; }
    void valueChanged(juce::Value& value) override;

    // Reads the skin file; an unreadable or unparsable one changes nothing. Answers whether it was read.
    bool loadFromFile(const juce::File& file);
    const juce::File& getSkinFile() const { return skinFile; }
    // The skin file's folder, where every picture of the skin lies.
    juce::File getFolder() const;

    // -1 until a load or a caller set it, else within minimumScale ... getLargestScale() (below the minimum
    // only where the skin at the minimum would not fit the screen).
    double getScale() const { return scale; }
    // Clamps and stores the scale: +inf gives the largest, -inf the minimum, NaN changes nothing. With
    // notifyAll, the skin, every comp (synchronously) and the scale slider hear of it; without it, only the
    // comps, asynchronously.
    void setScale(double newScale, bool notifyAll);
    // The largest scale at which the panel fits the main display's user area and maximumPanelSide.
    double getLargestScale();
    // The same for a given user area.
    double getLargestScale(juce::Rectangle<int> userArea);
    void fitToScreen();
    // The scale that fills screenRatio of the main display's user area; 1 without a display.
    double getFitToScreenScale();
    // The same for a given user area (the screen's); 1 where the skin's size gives no number.
    double getFitToScreenScale(juce::Rectangle<int> userArea);
    double getScaleToFit(juce::Rectangle<int> area);
    // Every comp, last to first, gets a synchronous or an asynchronous change message.
    void notifyComps(bool synchronous);

    // The last comp of that id; null when none.
    SkinComp* findComp(const juce::String& id);
    OwnedList<SkinComp>& getComps() { return comps; }
    int getNumComps() { return comps.size(); }
    SkinComp* getComp(int index) { return dynamic_cast<SkinComp*>(comps.getItem(index)); }
    bool areReadoutsShown() const { return (bool) showReadouts.getValue(); }
    // Loads the background ("background.jpg" next to the skin file) on first use; empty when missing or
    // refused.
    juce::Image& getBackgroundImage();
    // Stops the loader, deletes every comp and tells listeners.
    void clearComps();

    Loader& getLoader() { return *loader; }
    // What the skin's pictures and its views' masks and buffers take, together.
    const std::shared_ptr<SkinMemoryBudget>& getMemoryBudget() const { return memoryBudget; }
    // The comps the last load left out, beyond maximumComps.
    int getNumCompsLeftOut() const { return compsLeftOut; }
    BoundsDriver& getBaseBounds() { return baseBounds; }
    double getScreenRatio() const { return (double) screenRatio.getValue(); }

    // The view's bounds when it last took the skin's size; a size of 0 makes the view take it again.
    juce::Rectangle<int> viewBounds;

    // Whether controls over the skin show parameter readouts.
    juce::Value showReadouts { juce::var(true) };

protected:
    // Images are loaded by the loader thread and, on first use, by a view: never both at once.
    juce::CriticalSection& getImageLock() { return imageLock; }
    friend class SkinComp;

private:
    std::shared_ptr<SkinMemoryBudget> memoryBudget { std::make_shared<SkinMemoryBudget>() };
    std::unique_ptr<Loader> loader;
    juce::Value screenRatio { juce::var(defaultScreenRatio) };
    BoundsDriver baseBounds;
    juce::Value scaleValue;
    double scale = -1.0;
    juce::Image background;
    SkinMemoryBudget::Grant backgroundGrant;
    bool backgroundLoaded = false;
    int compsLeftOut = 0;
    OwnedList<SkinComp> comps;
    juce::File skinFile;
    juce::CriticalSection imageLock;

    JUCE_DECLARE_WEAK_REFERENCEABLE(Skin)
    JUCE_DECLARE_NON_COPYABLE(Skin)
};
