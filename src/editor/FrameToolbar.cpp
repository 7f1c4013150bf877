#include "FrameToolbar.h"

#include "ZOLTFrame.h"

FrameToolbar::FrameToolbar(ZOLTFrame& f) : frame(&f) {}
