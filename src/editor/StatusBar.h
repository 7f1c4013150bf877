#pragma once

#include <JuceHeader.h>

#include "BevelOverlayComp.h"
#include "HelpRenderer.h"

// The editor's help bar: a help renderer that is also a bevelled overlay.
class StatusBar : public HelpRenderer, public BevelOverlayComp
{
public:
    StatusBar();
    ~StatusBar() override = default;
};
