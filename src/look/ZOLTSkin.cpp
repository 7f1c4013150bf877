/*
 * Makes the skin's comps and ties parameters to them by name.
 */
#include "ZOLTSkin.h"

#include "Parameter.h"
#include "ZOLTSkinComp.h"

SkinComp* ZOLTSkin::createComp()
{
    return new ZOLTSkinComp(this);
}

void ZOLTSkin::bindParameters(const juce::Array<Parameter*>& parameters)
{
    // Of two parameters sharing a name, the earlier is bound last and keeps the comp.
    for (int i = parameters.size(); --i >= 0;)
        if (auto* p = parameters.getUnchecked(i))
            if (auto* comp = dynamic_cast<ZOLTSkinComp*>(findComp(p->getName())))
                comp->bind(p);
}
