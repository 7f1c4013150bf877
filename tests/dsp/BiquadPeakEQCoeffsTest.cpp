/*
 * Checks the band's coefficients by filtering sine waves through BiquadState::processBlock and
 * comparing the measured amplitudes with the analog prototypes in biquadreference, which share no
 * code with the band. Further tests look at the derived values directly: amplitude, Q term, w0 and
 * single coefficients. Each test builds its own band, sets the rate where it needs one and then
 * calls setBand.
 */
#include "BiquadPeakEQCoeffs.h"
#include "BiquadReference.h"
#include "BiquadState.h"
#include "SignalTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Amplitude of a sine after the band, measured on both lanes (left amplitude 1, right 0.5).
std::pair<double, double> filteredAmplitudes(const BiquadPeakEQCoeffs& band, double f, double fs)
{
    const double cycles = f / fs;
    // The first 30000 frames let the filter's transient die away, and the 20000 after them are
    // measured. At 768 kHz the settling part lasts just 39 ms.
    const size_t settle = 30000, window = 20000;
    const auto left = signaltools::sine(settle + window, cycles, 1.0);
    const auto right = signaltools::sine(settle + window, cycles, 0.5, 0.3);
    auto frames = signaltools::frames(left, right);
    StereoFrame cells[4];
    BiquadState::processBlock(frames.data(), (int) frames.size(), band.getCoefficients(), cells);
    const auto outLeft = signaltools::lane(frames, 1, frames.size());
    const auto outRight = signaltools::lane(frames, 0, frames.size());
    // Doubling the right result undoes its half amplitude, so both lanes can be compared with the
    // same expected gain. Left is lane 1, right is lane 0.
    return { signaltools::toneAmplitude(outLeft, cycles, settle, window),
             2.0 * signaltools::toneAmplitude(outRight, cycles, settle, window) };
}
} // namespace

TEST(BiquadPeakEQCoeffs, EveryTypeMatchesItsPrototypeAtCommonAndOversampledRates)
{
    const double rates[] = { 44100.0, 48000.0, 96000.0, 8 * 44100.0, 16 * 48000.0 };
    struct Band { int type; double gainDb; double f0; double q; };
    // Shelf widths above 1 take the other branch of the slope rule: 2.154 becomes about 1.0147 and
    // 100 becomes 1.1.
    const Band bands[] = {
        { BiquadPeakEQCoeffs::peak, 9.0, 1000.0, 0.7 },      { BiquadPeakEQCoeffs::peak, -12.0, 3000.0, 2.0 },
        { BiquadPeakEQCoeffs::lowShelf, 6.0, 800.0, 0.8 },   { BiquadPeakEQCoeffs::lowShelf, -9.0, 500.0, 100.0 },
        { BiquadPeakEQCoeffs::highShelf, 12.0, 4000.0, 1.0 }, { BiquadPeakEQCoeffs::highShelf, -6.0, 2000.0, 2.154 },
        { BiquadPeakEQCoeffs::bandPass, 0.0, 1500.0, 1.5 },  { BiquadPeakEQCoeffs::lowPass, 0.0, 2000.0, 0.707 },
        { BiquadPeakEQCoeffs::lowPass, 0.0, 6000.0, 2.154 }, { BiquadPeakEQCoeffs::highPass, 0.0, 700.0, 0.9 },
        { BiquadPeakEQCoeffs::notch, 0.0, 1200.0, 1.0 },     { BiquadPeakEQCoeffs::gain, -7.5, 1000.0, 1.0 },
    };
    const double probes[] = { 0.25, 0.7, 1.0, 1.4, 4.0 };

    for (double fs : rates)
        for (const auto& b : bands)
        {
            BiquadPeakEQCoeffs band;
            band.setSampleRate(fs);
            band.setBand(b.type, b.gainDb, b.f0, b.q);
            for (double ratio : probes)
            {
                const double f = b.f0 * ratio;
                // Leaves out probes near or above Nyquist. With these bands that drops the 6000 Hz
                // low pass at ratio 4, since 24000 Hz exceeds 17640 Hz at 44.1 kHz and 19200 Hz at
                // 48 kHz.
                if (f > 0.4 * fs)
                    continue;
                const double expected = biquadreference::magnitude(b.type, b.gainDb, b.f0, b.q, f, fs);
                const auto [left, right] = filteredAmplitudes(band, f, fs);
                SCOPED_TRACE(testing::Message() << "type " << b.type << " f0 " << b.f0 << " at " << f << " Hz, fs " << fs);
                // The tolerance is relative above 1 and absolute below it, because a purely
                // relative one would shrink to nothing for the notch at ratio 1, where the
                // expected magnitude is 0.
                EXPECT_NEAR(left, expected, 1e-6 * std::max(1.0, expected));
                EXPECT_NEAR(right, expected, 1e-6 * std::max(1.0, expected));
            }
        }
}

TEST(BiquadPeakEQCoeffs, ZeroGainIsFlatForPeakAndShelves)
{
    for (int type : { 0, 1, 2 })
    {
        BiquadPeakEQCoeffs band;
        band.setSampleRate(48000.0);
        band.setBand(type, 0.0, 1000.0, 3.0);
        const auto& c = band.getCoefficients();
        EXPECT_DOUBLE_EQ(band.getAmplitude(), 1.0);
        EXPECT_NEAR(c.b0, 1.0, 1e-15);
        // At 0 dB the numerator and the denominator coincide, so the response is 1 at every
        // frequency whatever the width.
        EXPECT_NEAR(c.b1, c.a1, 1e-15);
        EXPECT_NEAR(c.b2, c.a2, 1e-15);
    }
}

TEST(BiquadPeakEQCoeffs, GainTypeIsAPureGain)
{
    BiquadPeakEQCoeffs band;
    band.setSampleRate(44100.0);
    band.setBand(BiquadPeakEQCoeffs::gain, 15.0, 1000.0, 1.0);
    const auto& c = band.getCoefficients();
    EXPECT_NEAR(c.b0, std::pow(10.0, 15.0 / 20.0), 1e-12);
    for (double v : { c.invA0, c.a1, c.a2, c.b1, c.b2 })
        EXPECT_EQ(v, 0.0);
}

TEST(BiquadPeakEQCoeffs, ShelfSlopeFollowsTheWidth)
{
    // Q' = 100 gives the slope 1.1, Q' = 1 the slope 1 (the cookbook's steepest shelf).
    for (auto [q, slope] : { std::pair { 100.0, 1.1 }, std::pair { 1.0, 1.0 }, std::pair { 0.5, 0.5 } })
    {
        BiquadPeakEQCoeffs band;
        band.setSampleRate(48000.0);
        band.setBand(BiquadPeakEQCoeffs::lowShelf, 10.0, 1000.0, q);
        // 10 dB gives a = 1.778. Slope 1.1 then yields a term of about 1.783, slope 1 about 1.886
        // and slope 0.5 about 2.778, so a larger q means a smaller term.
        const double a = std::pow(10.0, 10.0 / 40.0);
        const double cookbookTerm = std::sqrt(a) * std::sqrt((a + 1.0 / a) * (1.0 / slope - 1.0) + 2.0);
        EXPECT_NEAR(band.getQTerm(), cookbookTerm, 1e-12) << q;
    }
}

TEST(BiquadPeakEQCoeffs, PassBandTypesKeepTheLastAmplitude)
{
    BiquadPeakEQCoeffs band;
    band.setBand(BiquadPeakEQCoeffs::peak, 12.0, 1000.0, 1.0);
    // The low pass must ignore its -3 dB, which would otherwise turn the amplitude from 1.995 into
    // 0.841.
    band.setBand(BiquadPeakEQCoeffs::lowPass, -3.0, 1000.0, 1.0);
    EXPECT_DOUBLE_EQ(band.getAmplitude(), std::pow(10.0, 12.0 / 40.0));
}

TEST(BiquadPeakEQCoeffs, FrequenciesAreHeldBelowFortyFivePercentOfTheRate)
{
    // 6000 Hz at 8 kHz would lie above Nyquist; the band works at 3600 Hz instead and stays stable.
    BiquadPeakEQCoeffs band;
    band.setSampleRate(8000.0);
    band.setBand(BiquadPeakEQCoeffs::peak, 15.0, 6000.0, 1.0);
    EXPECT_NEAR(band.getW0(), 2.0 * signaltools::pi * 3600.0 / 8000.0, 1e-15);
    const auto& c = band.getCoefficients();
    // Poles inside the unit circle: |a2| < 1 and |a1| < 1 + a2.
    EXPECT_LT(std::abs(c.a2), 1.0);
    EXPECT_LT(std::abs(c.a1), 1.0 + c.a2);
    EXPECT_NEAR(filteredAmplitudes(band, 1000.0, 8000.0).first,
                biquadreference::magnitude(0, 15.0, 3600.0, 1.0, 1000.0, 8000.0), 1e-6);
}

TEST(BiquadPeakEQCoeffs, ARateOfZeroOrLessKeepsThePreviousCoefficients)
{
    BiquadPeakEQCoeffs band;
    band.setSampleRate(48000.0);
    band.setBand(BiquadPeakEQCoeffs::highShelf, 6.0, 3000.0, 1.0);
    const BiquadCoefficients before = band.getCoefficients();
    // NaN is in the list because it fails fs <= 0 as well as fs > 0, so only a check that demands
    // a positive rate rejects it.
    for (double fs : { 0.0, -44100.0, std::nan("") })
    {
        band.setSampleRate(fs);
        EXPECT_EQ(band.getSampleRate(), 48000.0);
        EXPECT_EQ(band.getCoefficients().b0, before.b0);
        EXPECT_EQ(band.getCoefficients().a1, before.a1);
    }
    // A degenerate width cannot make the coefficients non-finite either.
    band.setBand(BiquadPeakEQCoeffs::lowPass, 0.0, 3000.0, 0.0);
    for (double v : { band.getCoefficients().b0, band.getCoefficients().a1, band.getCoefficients().a2 })
        EXPECT_TRUE(std::isfinite(v));
}

TEST(BiquadPeakEQCoeffs, RecalculateHandsBackTheDerivedValue)
{
    BiquadPeakEQCoeffs band;
    EXPECT_EQ(band.recalculate(nullptr, 0.25f), 0.25f);
}
