#pragma once

#include <JuceHeader.h>

class Parameter;

// The product's skin. For now it reads only what the product needs of a skin file (its base size) and keeps
// the interface scale and the pop-up setting; pictures, comps and the loader join it with the skin views.
class ZOLTSkin : public juce::ChangeBroadcaster
{
public:
    ZOLTSkin() = default;
    ~ZOLTSkin() override = default;

    // Reads the file; an unreadable one changes nothing. Answers whether it was read.
    bool loadFromFile(const juce::File& file);
    // Binds the comps to the parameters of the same names.
    void bindParameters(const juce::Array<Parameter*>& parameters);

    // The file last loaded; none before a load succeeded.
    const juce::File& getFile() const { return skinFile; }
    int getWidth() const { return baseBounds.getWidth(); }
    int getHeight() const { return baseBounds.getHeight(); }
    double getScale() const { return scale; }
    // Clamped to 0.2 ... 5; non-finite values are ignored.
    void setScale(double newScale, bool notifyAll);
    bool isShowingPopups() const { return showPopups; }
    void setShowPopups(bool shouldShow) { showPopups = shouldShow; }

    // The skin's settings; for now one row naming the loaded skin file.
    juce::Array<juce::PropertyComponent*> getPropertyComponents();
    juce::String getPropertySectionName() { return "ui"; }

    int getNumLoads() const { return numLoads; }
    int getNumBoundParameters() const { return boundParameters.size(); }

private:
    juce::File skinFile;
    juce::Rectangle<int> baseBounds;
    double scale = 1.0;
    bool showPopups = false;
    int numLoads = 0;
    juce::Array<juce::WeakReference<Parameter>> boundParameters;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ZOLTSkin)
};
