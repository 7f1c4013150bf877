/*
 * Lays a transparent parameter control over a skin comp; followParameter ties its listening to its
 * visibility.
 */
#include "ZOLTSkinCompParameterSlider.h"

#include "Parameter.h"
#include "Skin.h"
#include "SkinComp.h"

ZOLTSkinCompParameterSlider::ZOLTSkinCompParameterSlider(SkinComp* comp, Parameter* parameter)
    : ParameterSlider(parameter, {}, false), skin(comp != nullptr ? comp->getSkin() : nullptr)
{
    setVisible(comp != nullptr && comp->getType() != 0);
    setAlpha(0.0f);
    // setVisible calls visibilityChanged only when the flag really changes, so a control that
    // stays hidden reaches followParameter only through this call.
    followParameter(isVisible());
}

void ZOLTSkinCompParameterSlider::visibilityChanged()
{
    ParameterSlider::visibilityChanged();
    followParameter(isVisible());
}

void ZOLTSkinCompParameterSlider::followParameter(bool follow)
{
    auto* p = getParameter();
    if (p == nullptr)
        return;
    if (! follow)
    {
        p->removeChangeListener(this);
        return;
    }
    p->addChangeListener(this);
    changeListenerCallback(p);
}

ZOLTSkinCompParameterSlider::~ZOLTSkinCompParameterSlider() = default;

bool ZOLTSkinCompParameterSlider::arePopupsAllowed()
{
    // The skin is held weakly; once it is gone, pop-ups are off.
    auto* s = skin.get();
    return s != nullptr && s->areReadoutsShown();
}
