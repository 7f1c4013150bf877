#pragma once

#include "SimpleParameter.h"

// The type of an equaliser band: peak, low shelf, high shelf, band pass, low pass, high pass, notch or
// gain, chosen by option; the derived value is the rounded type.
class BandTypeParameter : public SimpleParameter
{
public:
    BandTypeParameter();
    ~BandTypeParameter() override = default;

    float deriveValue(double newValue) override;
    juce::String getOwnerName() override;
};
