#pragma once

#include "SimpleParameter.h"

// The frequency of an equaliser band on a log scale: f = fmin * (fmax / fmin)^value. The derived value is
// w0 = 2 pi f / fs. Stored forms carry the frequency in Hz as well ("absolute"), so that a stored band
// keeps its frequency when the range changes.
class BiquadFrequencyParameter : public SimpleParameter
{
public:
    static constexpr double skewMidPoint = 1000.0;

    BiquadFrequencyParameter();
    ~BiquadFrequencyParameter() override = default;

    XMLABLE_CLASS_WORD(BiquadFrequencyParameter)

    // Without a rate the previous w0 stays.
    float deriveValue(double newValue) override;
    // "1000.00hz".
    juce::String valueToText(Parameter* parameter, double value) override;
    // A frequency in Hz, "hz" suffix or not; a text that is no frequency keeps the current value.
    double textToValue(Parameter* parameter, const juce::String& text) override;
    void writeCompactXml(juce::XmlElement& parent, int mode, const juce::String& nameSuffix) override;
    void readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                        const juce::String& nameSuffix) override;
    juce::String getOwnerName() override;
    // Puts 1000 at the middle of the slider's travel, when its range holds 1000.
    void configureSlider(juce::Slider& slider) override;

    void setSampleRate(double rate) override;
    void setFrequencyRange(double minHz, double maxHz);
    double getFrequency() const { return frequencyOf(getValue()); }
    double frequencyOf(double v) const;
    double valueOf(double frequencyHz) const;
    double getW0() const { return w0; }
    double getRate() const { return fs; }

private:
    double fs = 0.0;
    double w0 = 0.0;
    double fmin = 20.0;
    double fmax = 20000.0;
};
