#pragma once

#include <JuceHeader.h>

#include "Skin.h"

class Parameter;

// The product's skin. Binding its comps to the element's parameters joins it with the skin views; for now it
// remembers the parameters it was given.
class ZOLTSkin : public Skin
{
public:
    // Parameter readouts over the product's skin are off until the user turns them on.
    ZOLTSkin() { showReadouts = false; }
    ~ZOLTSkin() override = default;

    // Binds the comps to the parameters of the same names.
    void bindParameters(const juce::Array<Parameter*>& parameters);

    // The file last loaded; none before a load succeeded.
    const juce::File& getFile() const { return getSkinFile(); }
    bool isShowingPopups() const { return areReadoutsShown(); }
    void setShowPopups(bool shouldShow) { showReadouts = shouldShow; }

    void loadFromXml(const juce::XmlElement& root) override;

    int getNumLoads() const { return numLoads; }
    int getNumBoundParameters() const { return boundParameters.size(); }

private:
    int numLoads = 0;
    juce::Array<juce::WeakReference<Parameter>> boundParameters;

    JUCE_DECLARE_WEAK_REFERENCEABLE(ZOLTSkin)
};
