/*
 * Offers eight band types as options whose values 0 to 7 follow the order of the two tables, which
 * is also the order of BiquadPeakEQCoeffs::BandType.
 */
#include "BandTypeParameter.h"

BandTypeParameter::BandTypeParameter() : SimpleParameter("type", 0.0, 7.0, 0.0)
{
    integerValued = true;
    setLabel("type");
    const char* names[] = { "peak", "low shelf", "high shelf", "band pass", "low pass", "high pass", "notch", "gain" };
    const char* icons[] = { "pk", "ls", "hs", "bp", "lp", "hp", "nt", "volume" };
    for (int i = 0; i < 8; ++i)
        addOption(new ParameterOption(names[i], icons[i], (double) i));
}

float BandTypeParameter::deriveValue(double newValue)
{
    // A stored 2.6 derives as 3, band pass.
    return SimpleParameter::deriveValue((double) juce::roundToInt(newValue));
}

juce::String BandTypeParameter::getOwnerName()
{
    auto* o = owner.get();
    return o != nullptr ? o->getName() + "-type" : juce::String("type");
}
