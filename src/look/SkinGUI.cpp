#include "SkinGUI.h"

#include "ZOLTSkin.h"

SkinGUI::SkinGUI(ZOLTSkin* s, double scale) : skin(s)
{
    if (s != nullptr)
        setSize(juce::roundToInt(s->getWidth() * scale), juce::roundToInt(s->getHeight() * scale));
}
