#pragma once

#include <JuceHeader.h>

class ZOLTSkin;

// The panel that shows a skin. For now it only takes the skin's size times the scale; drawing the background
// and the comps joins it with the skin views.
class SkinGUI : public juce::Component
{
public:
    SkinGUI(ZOLTSkin* skin, double scale);
    ~SkinGUI() override = default;

    ZOLTSkin* getSkin() const { return skin.get(); }

private:
    juce::WeakReference<ZOLTSkin> skin;
};
