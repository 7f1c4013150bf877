/*
 * Keeps a weak hold on the skin, so getSkin can answer null.
 */
#include "SkinViewComp.h"

#include "Skin.h"

SkinViewComp::SkinViewComp(Skin* s) : skin(s) {}

SkinViewComp::~SkinViewComp() = default;

Skin* SkinViewComp::getSkin() const
{
    return skin.get();
}
