/*
 * Compares the half-band stages with a reference response computed from their allpass
 * coefficients, and with limits in dB for the pass and stop bands. The upsampler is judged by its
 * impulse response, the downsampler by tones whose level is read at the lower rate. A
 * HalfBandState carries the filter memory between calls, so each measurement starts with a new
 * one.
 */
#include "HalfBandState.h"
#include "SignalTools.h"

#include <gtest/gtest.h>

using namespace signaltools;

namespace
{
// The design: H(z) = 1/2 (A(z^2) + z^-1 B(z^2)), each branch five allpass sections (c + z^-2) / (1 + c z^-2).
std::complex<double> designResponse(double f)
{
    // z2 holds z^-2 on the unit circle, with f in cycles per sample at the higher rate; hence the
    // factor 4 pi.
    const std::complex<double> z2 = std::polar(1.0, -4.0 * pi * f);
    std::complex<double> a = 1.0, b = 1.0;
    for (int s = 0; s < HalfBandState::numSections; ++s)
    {
        a *= (HalfBandState::coefficientsA[s] + z2) / (1.0 + HalfBandState::coefficientsA[s] * z2);
        b *= (HalfBandState::coefficientsB[s] + z2) / (1.0 + HalfBandState::coefficientsB[s] * z2);
    }
    return 0.5 * (a + std::polar(1.0, -2.0 * pi * f) * b);
}

// The interpolating stage realises 2 H on the zero-stuffed input, so half its impulse response is h.
std::vector<double> measuredImpulseResponse(int which)
{
    // The filter is recursive and its response never quite ends; the 16384 output frames must hold
    // enough of the tail for the 1e-9 comparison.
    const int n = 8192;
    std::vector<StereoFrame> in((size_t) n), out((size_t) (2 * n));
    in[0] = which == 0 ? StereoFrame::fromLanes(1.0, 0.0) : StereoFrame::fromLanes(0.0, 1.0);
    HalfBandState state;
    halfBandUpsample(in.data(), n, out.data(), state);
    std::vector<double> h = lane(out, which, (size_t) (2 * n));
    for (auto& v : h)
        v *= 0.5;
    // The other lane stays silent.
    for (int k = 0; k < 2 * n; ++k)
        EXPECT_EQ(which == 0 ? out[(size_t) k].lane1() : out[(size_t) k].lane0(), 0.0);
    return h;
}
} // namespace

TEST(HalfBand, InterpolatingStageMatchesTheDesignInBothLanes)
{
    for (int which : { 0, 1 })
    {
        const auto h = measuredImpulseResponse(which);
        for (int i = 0; i <= 500; ++i)
        {
            const double f = 0.5 * i / 500.0;
            const auto measured = responseAt(h, f);
            ASSERT_NEAR(std::abs(measured - designResponse(f)), 0.0, 1e-9) << "f " << f;
        }
    }
}

TEST(HalfBand, ResponseIsFlatThenThreeDbDownThenStopped)
{
    const auto h = measuredImpulseResponse(1);
    double passDeviation = 0.0, stopLevel = -400.0;
    for (int i = 0; i <= 2000; ++i)
    {
        // The pass band is scanned from 0 to 0.245 and the stop band from 0.255 to 0.5, leaving
        // out the transition around 0.25.
        passDeviation = std::max(passDeviation, std::abs(toDb(std::abs(responseAt(h, 0.245 * i / 2000.0)))));
        stopLevel = std::max(stopLevel, toDb(std::abs(responseAt(h, 0.255 + 0.245 * i / 2000.0))));
    }
    EXPECT_LT(passDeviation, 1e-6);
    // At a quarter of the rate the power is halved: 10 * log10(0.5) = -3.0103 dB.
    EXPECT_NEAR(toDb(std::abs(responseAt(h, 0.25))), -3.0103, 1e-3);
    EXPECT_LT(stopLevel, -86.0);
    EXPECT_NEAR(std::abs(responseAt(h, 0.0)), 1.0, 1e-9); // DC gain
}

TEST(HalfBand, DecimatingStageStopsWhatWouldFoldBack)
{
    // f in cycles per sample at the stage's input (the higher rate).
    struct Case { double f; double maxDb; double minDb; };
    // Tones below 0.25 must pass unchanged; those above it would land in the audible result, 0.3
    // for instance at 1 - 0.6 = 0.4, and must be at least 86 dB down.
    const Case cases[] = { { 0.02, 1e-6, -1e-6 }, { 0.2, 1e-6, -1e-6 }, { 0.244, 1e-6, -1e-6 },
                           { 0.256, -86.0, -400.0 }, { 0.3, -86.0, -400.0 }, { 0.45, -86.0, -400.0 } };
    const int n = 40000;
    for (const auto& c : cases)
    {
        const auto left = sine((size_t) n, c.f, 0.5);
        const auto right = sine((size_t) n, c.f, 0.25, 1.0);
        const auto in = frames(left, right);
        std::vector<StereoFrame> out((size_t) (n / 2));
        HalfBandState state;
        halfBandDownsample(in.data(), out.data(), n / 2, state);
        // At the lower rate the tone sits at 2f, folded into 0 .. 0.5.
        const double folded = c.f < 0.25 ? 2.0 * c.f : 1.0 - 2.0 * c.f;
        // The left signal is read from lane 1 and the right from lane 0, each divided by its own
        // input amplitude, so exchanged lanes would show as errors of 6 dB.
        const double l = toDb(toneAmplitude(lane(out, 1, out.size()), folded, 4000, 16000) / 0.5);
        const double r = toDb(toneAmplitude(lane(out, 0, out.size()), folded, 4000, 16000) / 0.25);
        SCOPED_TRACE(c.f);
        EXPECT_LE(l, c.maxDb);
        EXPECT_GE(l, c.minDb);
        EXPECT_LE(r, c.maxDb);
        EXPECT_GE(r, c.minDb);
    }
}

TEST(HalfBand, ClearingRestartsFromZeroState)
{
    HalfBandState state;
    std::vector<StereoFrame> in(64, StereoFrame(1.0)), out(128);
    halfBandUpsample(in.data(), 64, out.data(), state);
    // The state must hold something first, or finding zeros after clear() would prove nothing.
    EXPECT_NE(state.b.previousOutput[4].lane0(), 0.0);
    state.clear();
    for (int s = 0; s < HalfBandState::numSections; ++s)
        EXPECT_EQ(state.a.previousOutput[s].lane1(), 0.0);
    EXPECT_EQ(state.b.previousInput.lane0(), 0.0);
}
