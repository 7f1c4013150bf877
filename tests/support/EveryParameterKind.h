#pragma once

#include "DBParameter.h"
#include "OnOffParameter.h"
#include "ParameterList.h"
#include "PercentageParameter.h"
#include "RatioParameter.h"
#include "SteppedParameter.h"
#include "TargetChannelParameter.h"

// A list named "parameters" holding one parameter of every kind, in this order:
// simple, power, threshold, mix, ratio, passes, stage (Roman), chan.
inline void addEveryParameterKind(ParameterList& list)
{
    list.setName("parameters");
    list.add(new SimpleParameter("simple", -24.0, 24.0, 0.0));
    list.add(new OnOffParameter("power", true));
    list.add(new DBParameter("threshold", -60.0, 12.0, 0.0));
    list.add(new PercentageParameter("mix", 1.0, 0.0, 1.0));
    list.add(new RatioParameter("ratio", 0.5));
    list.add(new SteppedParameter("passes", 1, 8, 1, false));
    list.add(new SteppedParameter("stage", 0, 20, 0, true));
    list.add(new TargetChannelParameter());
}
