#pragma once

#include <JuceHeader.h>

#include "Skin.h"

class Parameter;
class ZOLTSkinComp;

// The product's skin: its comps are ZOLTSkinComps, bound by their ids to the element's parameters.
class ZOLTSkin : public Skin
{
public:
    // Parameter readouts over the product's skin are off until the user turns them on.
    ZOLTSkin() { showReadouts = false; }
    ~ZOLTSkin() override = default;

    SkinComp* createComp() override;
    // For each parameter, last to first, the comp whose id is the parameter's name (the last of equal ids)
    // is bound to it; parameters without a comp and comps without a parameter are left alone.
    void bindParameters(const juce::Array<Parameter*>& parameters);

    // The file last loaded; none before a load succeeded.
    const juce::File& getFile() const { return getSkinFile(); }
    bool isShowingPopups() const { return areReadoutsShown(); }
    void setShowPopups(bool shouldShow) { showReadouts = shouldShow; }

    JUCE_DECLARE_NON_COPYABLE(ZOLTSkin)
};
