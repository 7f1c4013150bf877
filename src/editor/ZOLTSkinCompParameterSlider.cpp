#include "ZOLTSkinCompParameterSlider.h"

#include "Skin.h"
#include "SkinComp.h"

ZOLTSkinCompParameterSlider::ZOLTSkinCompParameterSlider(SkinComp* comp, Parameter* parameter)
    : ParameterSlider(parameter, {}, false), skin(comp != nullptr ? comp->getSkin() : nullptr)
{
    setVisible(comp != nullptr && comp->getType() != 0);
    setAlpha(0.0f);
}

ZOLTSkinCompParameterSlider::~ZOLTSkinCompParameterSlider() = default;

bool ZOLTSkinCompParameterSlider::arePopupsAllowed()
{
    auto* s = skin.get();
    return s != nullptr && s->areReadoutsShown();
}
