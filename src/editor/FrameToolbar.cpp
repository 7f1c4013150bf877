#include "FrameToolbar.h"

#include "PimseyLook.h"
#include "ZOLTFrame.h"

FrameToolbar::FrameToolbar(ZOLTFrame& f) : frame(&f) {}

int FrameToolbar::getPreferredHeight(int width)
{
    return (int) (getNumRows(width) * PimseyLook::rowSize * 1.2);
}
