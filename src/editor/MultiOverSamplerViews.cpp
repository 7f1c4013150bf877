#include "MultiOverSampler.h"

#include "ParameterPropertyComp.h"

// MultiOverSampler's view hooks, kept beside the views they make so that the DSP needs no interface header.

juce::Array<juce::PropertyComponent*> MultiOverSampler::getPropertyComponents()
{
    juce::Array<juce::PropertyComponent*> components;
    if (master.get() != nullptr)
        components.add(new ParameterPropertyComp(&sync));
    components.add(new ParameterPropertyComp(&ratio));
    components.add(new ParameterPropertyComp(&type));
    components.add(new ParameterPropertyComp(&minRate));
    return components;
}
