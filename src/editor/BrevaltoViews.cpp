#include "Brevalto.h"

#include "ParameterPropertyComp.h"

// Brevalto's view hooks, kept beside the views they make so that the DSP needs no interface header.

juce::Array<juce::PropertyComponent*> Brevalto::getPropertyComponents()
{
    auto result = MultiFXChainElement::getPropertyComponents();
    result.add(new ParameterPropertyComp(revision.get()));
    result.add(new ParameterPropertyComp(ecoMode.get()));
    return result;
}
