/*
 * Checks an EQBand in three ways: by the gain a sine meets in it, by its coefficients and state
 * cells, and by how its parameters convert, store and remember values. Tests set a band up through
 * setBand, which works in plain frequency and Q, and the response test then reads the result with
 * measuredGain. A rate has to be given before the coefficients mean anything for the sound, and
 * prepareProcessState has to run before the state cells are used.
 */
#include "BiquadReference.h"
#include "EQBand.h"
#include "SignalTools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double fs = 48000.0;

// Gain is given on the parameter's own scale, where 1 is 15 dB and 0.4 is 6 dB. Frequency and Q
// are converted: 1000 Hz becomes its place on the logarithmic range, and a Q of 2 becomes a width
// of about -0.301. q has to be above zero for the logarithm.
void setBand(EQBand& band, int type, double gainValue, double frequency, double q)
{
    band.getTypeParameter().setValue(nullptr, {}, true, (double) type);
    band.getGainParameter().setValue(nullptr, {}, true, gainValue);
    band.getFrequencyParameter().setValue(nullptr, {}, true, band.getFrequencyParameter().valueOf(frequency));
    band.getWidthParameter().setValue(nullptr, {}, true, -std::log10(q));
}

// The amplitude is returned as the gain, which relies on a sine of amplitude 1. The band must
// already have its rate and settings.
double measuredGain(EQBand& band, double frequency)
{
    const int length = 16384;
    band.prepareProcessState();
    StereoFrameBuffer block(length);
    const auto x = signaltools::sine((size_t) length, frequency / fs);
    // The one-argument frame puts the sample in both lanes, so reading lane 1 back is enough.
    for (int k = 0; k < length; ++k)
        block[k] = StereoFrame(x[(size_t) k]);
    band.processOversampled(block, band.getStateCells());
    std::vector<double> y((size_t) length);
    for (int k = 0; k < length; ++k)
        y[(size_t) k] = block[k].lane1();
    // Skips the first 8192 samples, about 170 ms, in which the filter's start-up dies away, and
    // measures over the remaining 8192.
    return signaltools::toneAmplitude(y, frequency / fs, 8192, 8192);
}
} // namespace

TEST(EQBand, MagnitudeOfEveryTypeMatchesTheBandFormulas)
{
    for (int type = 0; type <= 7; ++type)
        for (double q : { 0.7, 3.0 })
        {
            // A new band for every pair of type and Q, so no setting carries over from the one
            // before.
            EQBand band;
            band.prepareToPlay(fs, 512);
            setBand(band, type, 0.4, 1000.0, q); // +6 dB
            for (double f : { 150.0, 700.0, 1000.0, 1500.0, 6000.0 })
            {
                SCOPED_TRACE("type " + juce::String(type) + " q " + juce::String(q) + " f " + juce::String(f));
                // The 6 dB is the gain value 0.4 times 15. Q is read back from the band because
                // its effective value can differ from the one set, as the interaction test shows.
                const double expected = biquadreference::magnitude(type, 6.0, 1000.0, band.getQ(), f, fs);
                const double measured = measuredGain(band, f);
                // Near zero the decibel value runs towards minus infinity and a difference of 0.01
                // dB means nothing, so the comparison is linear there.
                if (expected < 1e-6) // the notch's centre
                    EXPECT_LT(measured, 1e-6);
                else
                    EXPECT_NEAR(signaltools::toDb(measured), signaltools::toDb(expected), 0.01);
            }
        }
}

TEST(EQBand, ZeroGainIsFlatForPeakAndShelves)
{
    for (int type : { 0, 1, 2 })
    {
        EQBand band;
        band.prepareToPlay(fs, 64);
        setBand(band, type, 0.0, 2000.0, 2.0);
        // Equal numerator and denominator cancel to a gain of 1 at every frequency, although the
        // poles are still there.
        const auto& c = band.getCoefficients().getCoefficients();
        EXPECT_NEAR(c.b0, 1.0, 1e-12);
        EXPECT_NEAR(c.b1, c.a1, 1e-12);
        EXPECT_NEAR(c.b2, c.a2, 1e-12);
        EXPECT_EQ(band.getCoefficients().getAmplitude(), 1.0);
    }
}

TEST(EQBand, GainTypeAtFullGainIsAPureGain)
{
    EQBand band;
    band.prepareToPlay(fs, 64);
    setBand(band, 7, 1.0, 1000.0, 1.0);
    const auto& c = band.getCoefficients().getCoefficients();
    // 15 dB is a factor of about 5.62. With the other four coefficients at exactly zero the output
    // depends on the current sample alone.
    EXPECT_NEAR(c.b0, std::pow(10.0, 15.0 / 20.0), 1e-12);
    EXPECT_EQ(c.b1, 0.0);
    EXPECT_EQ(c.b2, 0.0);
    EXPECT_EQ(c.a1, 0.0);
    EXPECT_EQ(c.a2, 0.0);
}

TEST(EQBand, GainQInteractionWidensThePeak)
{
    EQBand band;
    // No rate has been set, so neither Q may depend on prepareToPlay having run.
    setBand(band, 0, 1.0, 1000.0, 2.0);
    band.getGainQInteractionParameter().setValue(nullptr, {}, true, 2.0);
    // At full gain an interaction of 2 multiplies the Q by 2.25, from 2 to 4.5, and the
    // coefficients must use the multiplied value.
    EXPECT_NEAR(band.getQ(), 2.25 * 2.0, 1e-9);
    EXPECT_NEAR(band.getCoefficients().getQ(), 4.5, 1e-9);
    // The interaction setting is still 2, but type 1 ignores it and the Q returns to the 2 that
    // was set.
    band.getTypeParameter().setValue(nullptr, {}, true, 1.0);
    EXPECT_NEAR(band.getQ(), 2.0, 1e-9);
}

TEST(EQBand, ParameterRangesAndTexts)
{
    EQBand band;
    // Out of range on purpose: 3.5 is limited to 1, which is 15 dB.
    band.setGainIfDifferent(3.5);
    EXPECT_EQ(band.getGainParameter().getValue(), 1.0);
    EXPECT_EQ(band.getGainDb(), 15.0);
    EXPECT_EQ(band.getGainParameter().getText(), "15.00db");
    auto& gain = band.getGainParameter();
    EXPECT_NEAR(gain.textToValue(&gain, "-7.5 dB"), -0.5, 1e-12);
    // Text without a number leaves the current value in place.
    EXPECT_EQ(gain.textToValue(&gain, "loud"), gain.getValue());

    auto& freq = band.getFrequencyParameter();
    // Place on a logarithmic scale from 20 to 20000 Hz: 1000 is 50 times the bottom and the top is
    // 1000 times it, giving about 0.566.
    const double expected = std::log(50.0) / std::log(1000.0);
    EXPECT_NEAR(freq.textToValue(&freq, "1000"), expected, 1e-12);
    EXPECT_NEAR(freq.textToValue(&freq, "1000hz"), expected, 1e-12);
    EXPECT_EQ(freq.textToValue(&freq, "loud"), freq.getValue());
    freq.setValue(nullptr, {}, true, expected);
    EXPECT_EQ(freq.getText(), "1000.00hz");

    auto& width = band.getWidthParameter();
    EXPECT_NEAR(width.getQ(), 1.0, 1e-12);
    // Width is the negative logarithm of Q, so a Q of 100 gives -2. That is also the limit, which
    // a Q of 1000 runs into.
    EXPECT_NEAR(width.textToValue(&width, "100"), -2.0, 1e-12);
    EXPECT_NEAR(width.textToValue(&width, "1000"), -2.0, 1e-12);
    EXPECT_NEAR(width.textToValue(&width, "0.01"), 2.0, 1e-12);

    auto list = band.getParameters();
    ASSERT_EQ(list.size(), 5);
    const char* names[] = { "freq", "gain", "Q", "type", "gainQinteraction" };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list[i]->getName(), names[i]);
    EXPECT_EQ(band.getTypeParameter().getNumOptions(), 8);
}

TEST(EQBand, NoRateKeepsCoefficientsFiniteAndHighBandsStayBelowNyquist)
{
    EQBand band;
    // Zero and negative rates must not reach a division that would leave infinities or NaN in the
    // coefficients.
    band.setSampleRate(0.0);
    band.setSampleRate(-5.0);
    for (double v : { band.getCoefficients().getCoefficients().b0, band.getCoefficients().getCoefficients().a1,
                      (double) band.getFrequencyParameter().getBaseValue() })
        EXPECT_TRUE(std::isfinite(v));

    band.prepareToPlay(20000.0, 64);
    setBand(band, 0, 0.5, 20000.0, 1.0);
    // The band asks for 20 kHz at a rate of 20 kHz. Its centre is held at 0.45 of the rate, 9 kHz,
    // just under the Nyquist limit of 10 kHz.
    EXPECT_NEAR(band.getCoefficients().getW0(), 2.0 * signaltools::pi * 0.45, 1e-12);
    EXPECT_TRUE(std::isfinite(band.getCoefficients().getCoefficients().b0));
}

TEST(EQBand, StateCellsHoldTheMemoryAndW0A)
{
    EQBand band;
    band.prepareToPlay(fs, 64);
    setBand(band, 0, 0.4, 1000.0, 1.0);
    band.prepareProcessState();
    auto* cells = band.getStateCells();
    EXPECT_NEAR(cells[4].lane0(), 2.0 * signaltools::pi * 1000.0 / fs, 1e-9);
    // A is the square root of the linear gain, hence the 40: 6 dB gives about 1.41, whose square
    // is about 2.
    EXPECT_NEAR(cells[4].lane1(), std::pow(10.0, 6.0 / 40.0), 1e-12);
    StereoFrameBuffer block(1);
    block[0] = StereoFrame(1.0);
    // Works in place, so block[0] is the output from here on, and the newest input has to be in
    // cell 0 and the newest output in cell 2.
    band.processOversampled(block, cells);
    EXPECT_EQ(cells[0].lane0(), 1.0); // x1
    EXPECT_EQ(cells[2].lane0(), block[0].lane0()); // y1
}

TEST(EQBand, StoredFrequencyIsKeptInHertz)
{
    EQBand band;
    setBand(band, 2, 0.2, 440.0, 1.0);
    juce::XmlElement parent("state");
    band.saveToParent(parent, XmlAble::wholeState);
    auto* stored = parent.getChildByName("eqband");
    ASSERT_NE(stored, nullptr);

    EQBand other;
    // The different range shows what was stored. A scale position of 440 Hz between 20 and 20000,
    // about 0.447, would come back as roughly 584 Hz between 40 and 16000. The range is set before
    // loading, so the conversion uses it.
    other.setFrequencyRange(40.0, 16000.0);
    other.loadFromParent(parent, XmlAble::presetMode, nullptr);
    EXPECT_NEAR(other.getFrequencyParameter().getFrequency(), 440.0, 1e-6);
    EXPECT_EQ(other.getTypeParameter().getValue(), 2.0);
}

// A gesture on "gain" remembers where "Q" started, and one on "Q" where "gain" started, since the gain-Q
// interaction moves both; any other parameter leaves both snapshots alone.
TEST(EQBand, AGestureOnGainOrQTakesTheOtherOnesSnapshot)
{
    // Components and the Desktop need JUCE's GUI to be running. Declared first, it is shut down
    // after everything else here is gone.
    const juce::ScopedJuceInitialiser_GUI gui;
    juce::Component target;
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &target, &target, juce::Time(), {}, juce::Time(), 1, false);
    EQBand band;
    auto& gain = band.getGainParameter();
    auto& width = band.getWidthParameter();
    auto& listener = band.getInteractionListener();

    struct Case
    {
        Parameter* touched;
        Parameter* snapshotTaken;
        Parameter* snapshotKept;
    };
    for (const Case c : { Case { &gain, &width, &gain }, Case { &width, &gain, &width } })
    {
        gain.setValue(nullptr, {}, true, 0.25);
        width.setValue(nullptr, {}, true, 0.25);
        gain.snapshotNormalisedValue();
        width.snapshotNormalisedValue();
        const double kept = c.snapshotKept->getSnapshotNormalised();
        // Moves both values away from their snapshots. Otherwise a snapshot newly taken could not
        // be told from one left alone.
        gain.setValue(nullptr, {}, true, -0.5);
        width.setValue(nullptr, {}, true, 1.5);

        listener.beginParameterInteraction(c.touched, event);
        EXPECT_EQ(c.snapshotTaken->getSnapshotNormalised(), c.snapshotTaken->getNormalised());
        EXPECT_EQ(c.snapshotKept->getSnapshotNormalised(), kept);
    }

    const double gainSnapshot = gain.getSnapshotNormalised(), widthSnapshot = width.getSnapshotNormalised();
    // Moves the values once more, so a snapshot wrongly taken by either call below would show. The
    // null parameter has to be accepted as well.
    gain.setValue(nullptr, {}, true, 0.75);
    width.setValue(nullptr, {}, true, -1.0);
    listener.beginParameterInteraction(&band.getFrequencyParameter(), event);
    listener.beginParameterInteraction(nullptr, event);
    EXPECT_EQ(gain.getSnapshotNormalised(), gainSnapshot);
    EXPECT_EQ(width.getSnapshotNormalised(), widthSnapshot);
}

// The frequency puts 1000 Hz at the middle of a slider's travel; a slider whose range does not hold 1000 keeps
// its skew.
TEST(EQBand, FrequencySliderHasItsSkewMidPointAt1000)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    EQBand band;
    juce::Slider hertz;
    hertz.setRange(20.0, 20000.0);
    // The skew is worked out from the range, so the range has to be set first. For 20 to 20000 it
    // comes to about 0.23.
    band.getFrequencyParameter().configureSlider(hertz);
    EXPECT_NEAR(hertz.proportionOfLengthToValue(0.5), 1000.0, 1e-9);
    EXPECT_NEAR(hertz.valueToProportionOfLength(1000.0), 0.5, 1e-12);

    juce::Slider normalised;
    normalised.setRange(0.0, 1.0);
    band.getFrequencyParameter().configureSlider(normalised);
    // 1 is the linear default. A skew derived from 1000 on a range of 0 to 1 would be negative and
    // make the slider unusable.
    EXPECT_EQ(normalised.getSkewFactor(), 1.0);
}
