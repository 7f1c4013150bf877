#include "MultiFxProduct.h"

#include "MultiFxFrame.h"

MultiFxProduct::MultiFxProduct(MultiFxFrame* f, Brevalto::Factory* fac) : frame(f), factory(fac)
{
    frame->setProduct(this);
    frame->setMultiFxProduct(this);
    frame->updateHostParameters();
}

MultiFxProduct::~MultiFxProduct() = default;

juce::String MultiFxProduct::getName()
{
    return factory != nullptr ? factory->getName() : juce::String("Halvork");
}

void MultiFxProduct::prepareToPlay(double, int)
{
    frame->setLatency(0);
}

void MultiFxProduct::setElementChannels(int, int) {}
