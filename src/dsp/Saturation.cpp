/*
 * Exposes the saturation kernel as a chain element, handing it the rate, then each block with the
 * current type and mix. Filter state lives in the kernel, not in the cells passed in.
 */
#include "Saturation.h"

Saturation::Saturation() : MultiFXChainElement(0)
{
    type.addOption(new ParameterOption("Off", juce::String(), 0.0));
    type.addOption(new ParameterOption("Soft", juce::String(), 1.0));
    type.addOption(new ParameterOption("Agressive", juce::String(), 2.0));
    type.setLabel("saturation type");

    parameters.add(&threshold);
    parameters.add(&type);
    parameters.add(&mix);
}

Saturation::~Saturation()
{
    // The list holds addresses of members and outlives them, so it is emptied first.
    parameters.clearQuick();
}

void Saturation::overSamplingChanged(double rate)
{
    kernel.setRate(rate);
}

void Saturation::processOversampled(StereoFrameBuffer& block, StereoFrame*)
{
    kernel.process(block.getData(), block.size(), juce::roundToInt(type.getValue()), mix.getValue());
}
