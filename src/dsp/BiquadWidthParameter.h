#pragma once

#include "SimpleParameter.h"

// The width of an equaliser band: Q = 0.1^value (100 at -2, 1 at 0, 0.01 at +2).
class BiquadWidthParameter : public SimpleParameter
{
public:
    BiquadWidthParameter();
    ~BiquadWidthParameter() override = default;

    float deriveValue(double newValue) override;
    juce::String valueToText(Parameter* parameter, double value) override;
    // value = -log10(Q), with Q held to 0.01..100.
    double textToValue(Parameter* parameter, const juce::String& text) override;
    juce::String getOwnerName() override;

    double getQ() const { return qOf(getValue()); }
    static double qOf(double v) { return std::pow(0.1, v); }
};
