#pragma once

#include "DBParameter.h"

// The gain of an equaliser band as a fraction -1..1 of the band's largest gain (15 dB); the derived
// value and the text are in dB.
class BiquadGainParameter : public DBParameter
{
public:
    static constexpr double maxGainDb = 15.0;

    BiquadGainParameter();
    ~BiquadGainParameter() override = default;

    float deriveValue(double newValue) override;
    bool isStorableValue(double v) override;
    // "7.50db" for 0.5.
    juce::String valueToText(Parameter* parameter, double value) override;
    // A level in dB, turned into the fraction.
    double textToValue(Parameter* parameter, const juce::String& text) override;
    // Remembers the sign of the gesture (-1 with Alt on a negative gain); nothing reads it.
    void beginGesture() override;
    juce::String getOwnerName() override;

    double getGainDb() const { return getValue() * maxGainDb; }

private:
    int gestureSign = 1;
};
