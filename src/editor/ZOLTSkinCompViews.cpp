#include "ZOLTSkinComp.h"

#include "Parameter.h"
#include "ZOLTSkinCompParameterSlider.h"

// ZOLTSkinComp's view hooks, kept beside the views they make so that the look needs no interface header.

juce::Component* ZOLTSkinComp::createControl()
{
    if (auto* p = parameter.get())
        return new ZOLTSkinCompParameterSlider(this, p);
    return nullptr;
}

bool ZOLTSkinComp::isControlCurrent(juce::Component* control)
{
    auto* p = parameter.get();
    if (p == nullptr)
        return control == nullptr;
    auto* slider = dynamic_cast<ZOLTSkinCompParameterSlider*>(control);
    return slider != nullptr && slider->getParameter() == p;
}
