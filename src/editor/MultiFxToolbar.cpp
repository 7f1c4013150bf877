#include "MultiFxToolbar.h"

#include "MultiFxFrame.h"
#include "MultiFxProduct.h"

MultiFxToolbar::MultiFxToolbar(MultiFxProduct* p) : FrameToolbar(*p->getFrame()), product(p) {}
