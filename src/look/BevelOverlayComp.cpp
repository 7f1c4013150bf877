#include "BevelOverlayComp.h"

BevelOverlayComp::BevelOverlayComp()
{
    setInterceptsMouseClicks(false, false);
}
