#pragma once

#include <JuceHeader.h>

#include "ParameterSlider.h"

class Skin;
class SkinComp;

// The control of a bound skin comp: the program's parameter control, fully transparent over the comp, so
// the mouse works there as on any parameter control while the skin draws the picture. Display-only comps
// (type 0) hide it.
class ZOLTSkinCompParameterSlider : public ParameterSlider
{
public:
    ZOLTSkinCompParameterSlider(SkinComp* comp, Parameter* parameter);
    ~ZOLTSkinCompParameterSlider() override;

    // Value pop-ups follow the skin's "show parameter readouts".
    bool arePopupsAllowed() override;
    void paint(juce::Graphics&) override {}
    void paintOverChildren(juce::Graphics&) override {}
    // A hidden control (a meter's) does not follow its parameter, which changes fifty times a second while
    // nothing of the control can be seen; shown again, it takes the parameter's state at once.
    void visibilityChanged() override;

private:
    void followParameter(bool follow);

    juce::WeakReference<Skin> skin;

    JUCE_DECLARE_NON_COPYABLE(ZOLTSkinCompParameterSlider)
};
