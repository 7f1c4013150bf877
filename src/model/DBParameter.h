#pragma once

#include <JuceHeader.h>

#include "SimpleParameter.h"

#include <cmath>

// A level in decibels. The audio code gets the linear gain, and modulation multiplies it.
class DBParameter : public SimpleParameter
{
public:
    DBParameter(const juce::String& parameterName, double minimumDb, double maximumDb, double defaultDb);
    ~DBParameter() override = default;

    // The linear gain 10^(dB / 20), also stored as the base value.
    float deriveValue(double newValue) override;
    void setFromDrag(double delta, double step) override;

    // -6 reads "-6.00db".
    juce::String valueToText(Parameter* parameter, double value) override;
    // The leading number, so "-6db" and "-6 dB" both read -6.
    double textToValue(Parameter* parameter, const juce::String& text) override;

    // The gain of a stored level must be finite too.
    bool isStorableValue(double v) override;

    double getGain() const { return gain.load(std::memory_order_relaxed); }
    // The gain of the value held within the range (see getValueWithinRange).
    double getGainWithinRange();
    // 10^(dB / 20).
    static double gainOf(double db) { return std::pow(10.0, db * 0.05); }

private:
    std::atomic<double> gain { 1.0 };

    JUCE_DECLARE_WEAK_REFERENCEABLE(DBParameter)
};
