#include "MultiFXChainElemtGUI.h"

#include "MultiFXChainElement.h"
#include "PimseyLook.h"

MultiFXChainElemtGUI::MultiFXChainElemtGUI(MultiFXChainElement* e) : AudioItemComp(e), element(e)
{
    setSize(PimseyLook::rowSize * 4, PimseyLook::rowSize);
}

MultiFXChainElemtGUI::~MultiFXChainElemtGUI() = default;

MultiFXChainElement* MultiFXChainElemtGUI::getElement() const
{
    return element.get();
}
