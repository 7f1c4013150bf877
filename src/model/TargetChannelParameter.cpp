/*
 * Offers five named options whose values are their positions in the word list, so reordering it
 * changes what each number selects.
 */
#include "TargetChannelParameter.h"

TargetChannelParameter::TargetChannelParameter()
    : SimpleParameter("chan", 0.0, 4.0, 0.0)
{
    setLabel("channel");
    const char* const words[] = { "all", "left", "right", "mid", "side" };
    for (int i = 0; i < 5; ++i)
        addOption(new ParameterOption(words[i], juce::String("c_") + words[i], i));
}
