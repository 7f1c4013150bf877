/*
 * Builds the switch as a range from 0 to 1 with an option at each end.
 */
#include "OnOffParameter.h"

OnOffParameter::OnOffParameter(const juce::String& parameterName, bool defaultOn)
    : SimpleParameter(parameterName, 0.0, 1.0, defaultOn ? 1.0 : 0.0)
{
    addOption(new ParameterOption("off", juce::String(), 0.0));
    addOption(new ParameterOption("on", juce::String(), 1.0));
}
