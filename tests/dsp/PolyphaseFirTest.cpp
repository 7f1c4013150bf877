/*
 * Compares interpolation and decimation with plain convolutions that assume silence before the
 * first frame. Each PolyphaseFir carries input history from call to call in both directions, so a
 * test starts with a fresh object or clears the histories. The taps come from one Kaiser design
 * whose length grows with the factor, which keeps the delay in base-rate samples the same for
 * every factor.
 */
#include "PolyphaseFir.h"
#include "SignalTools.h"

#include <gtest/gtest.h>

using namespace signaltools;

namespace
{
std::vector<double> kernel(int factor, double rate)
{
    // 48 * factor + 1 is odd, so the kernel has a true centre tap at 24 * factor. That is a delay
    // of 24 base-rate samples per pass: with factor 8 there are 385 taps and the centre is tap
    // 192.
    std::vector<double> taps((size_t) (48 * factor + 1));
    designKaiserLowpass(taps.data(), (int) taps.size(), 43000.0, factor * rate, 10.0);
    return taps;
}

PolyphaseFir makeFir(int factor, double rate)
{
    const auto taps = kernel(factor, rate);
    PolyphaseFir fir;
    fir.setKernel((int) taps.size(), factor, taps.data(), 1.0);
    return fir;
}

// Zero-stuffed direct convolution: y[q] = g sum_j k[q - j g] x[j].
std::vector<double> referenceInterpolation(const std::vector<double>& k, int g, const std::vector<double>& x)
{
    std::vector<double> y(x.size() * (size_t) g, 0.0);
    for (size_t q = 0; q < y.size(); ++q)
        for (size_t j = 0; j < x.size(); ++j)
        {
            // With g = 2, q = 5 and j = 1, tap 3 weighs x[1]. The signed type matters: for inputs
            // later than q the difference is negative and is skipped, where size_t would wrap. The
            // factor g in the sum makes up for the g - 1 zeros stuffed after each input.
            const long long t = (long long) q - (long long) j * g;
            if (t >= 0 && t < (long long) k.size())
                y[q] += g * k[(size_t) t] * x[j];
        }
    return y;
}

// Direct convolution kept at every g-th frame: y[o] = sum_t k[t] x[o g + N - 1 - t - (N - 1)].
std::vector<double> referenceDecimation(const std::vector<double>& k, int g, const std::vector<double>& x)
{
    std::vector<double> y(x.size() / (size_t) g, 0.0);
    for (size_t o = 0; o < y.size(); ++o)
        for (size_t t = 0; t < k.size(); ++t)
        {
            // With g = 4, o = 3 and t = 5, the input frame is 12 - 5 = 7. A negative index stands
            // for the silence before the stream and adds nothing.
            const long long j = (long long) (o * (size_t) g) - (long long) t;
            if (j >= 0)
                y[o] += k[t] * x[(size_t) j];
        }
    return y;
}
} // namespace

TEST(PolyphaseFir, KaiserDesignIsASymmetricWindowedSinc)
{
    // Factor 8 at 44100 Hz: 385 taps, cutoff 21500 Hz at 352800 Hz.
    const int n = 385;
    const double fs = 8 * 44100.0, b = 43000.0;
    const auto taps = kernel(8, 44100.0);
    ASSERT_EQ(taps.size(), (size_t) n);
    const double d = (n - 1) / 2.0;
    const double i0Beta = std::cyl_bessel_i(0.0, 10.0);
    for (int i = 0; i < n; ++i)
    {
        EXPECT_EQ(taps[(size_t) i], taps[(size_t) (n - 1 - i)]);
        const double k = std::abs(i - d);
        // At the centre the quotient would be 0/0, so its limit b / fs is used, here 43000 /
        // 352800 = 0.1219. Dividing the full width b by fs puts the cutoff at b / 2.
        const double ideal = k == 0 ? b / fs : std::sin(k * pi * b / fs) / (k * pi);
        // r runs from -1 at the first tap to 1 at the last, which keeps the square root real; the
        // window is 1 at the centre and 1 / i0Beta at both ends.
        const double r = (i - d) / d;
        const double window = std::cyl_bessel_i(0.0, 10.0 * std::sqrt(1.0 - r * r)) / i0Beta;
        // The series stops at a relative 1e-6, so the window is that close.
        EXPECT_NEAR(taps[(size_t) i], ideal * window, 3e-6 * std::abs(ideal * window) + 1e-300) << i;
    }
    EXPECT_DOUBLE_EQ(taps[192], b / fs);

    PolyphaseFir fir;
    fir.setKernel(n, 8, taps.data(), 1.0);
    // 385 is 8 * 48 + 1: the phase length counts the 48 whole rounds and not the one tap left
    // over.
    EXPECT_EQ(fir.getPhaseLength(), 48);
    EXPECT_EQ(fir.getNumTaps(), 385);
}

TEST(PolyphaseFir, FiltersMatchDirectConvolutionInBothLanes)
{
    for (int g : { 2, 3, 5, 8, 16 })
    {
        const auto k = kernel(g, 48000.0);
        PolyphaseFir fir;
        fir.setKernel((int) k.size(), g, k.data(), 1.0);
        // Different seeds make the two lanes unrelated, so a swap or a leak between them shows up
        // in the interpolated result.
        const auto left = noise(200, 1u + (unsigned) g), right = noise(200, 100u + (unsigned) g);
        const auto in = frames(left, right);
        std::vector<StereoFrame> up(in.size() * (size_t) g);
        fir.interpolate(in.data(), (int) in.size(), up.data());

        const auto upLeft = referenceInterpolation(k, g, left), upRight = referenceInterpolation(k, g, right);
        for (size_t q = 0; q < up.size(); ++q)
        {
            ASSERT_NEAR(up[q].lane1(), upLeft[q], 1e-12) << "g " << g << " q " << q;
            ASSERT_NEAR(up[q].lane0(), upRight[q], 1e-12) << "g " << g << " q " << q;
        }

        std::vector<StereoFrame> down(in.size());
        fir.decimate(up.data(), (int) up.size(), down.data(), (int) down.size());
        // The reference decimates the same frames that the filter was given, so rounding
        // differences from the interpolation above don't enter this comparison.
        const auto downLeft = referenceDecimation(k, g, lane(up, 1, up.size()));
        for (size_t o = 0; o < down.size(); ++o)
            ASSERT_NEAR(down[o].lane1(), downLeft[o], 1e-12) << "g " << g << " o " << o;
    }
}

TEST(PolyphaseFir, BlocksOfAnySizeGiveTheSameStream)
{
    const int g = 4, total = 1500;
    const auto in = frames(noise(total, 7), noise(total, 8));

    PolyphaseFir whole = makeFir(g, 44100.0);
    std::vector<StereoFrame> upWhole((size_t) (total * g)), downWhole((size_t) total);
    whole.interpolate(in.data(), total, upWhole.data());
    whole.decimate(upWhole.data(), total * g, downWhole.data(), total);

    // Block sizes from 1 up, most of them shorter than the filter (193 taps), so the history must
    // carry frames over several blocks.
    PolyphaseFir split = makeFir(g, 44100.0);
    // Reserved for the longest block in the list, 300 base-rate frames, before any processing
    // starts.
    split.reserve(300);
    std::vector<StereoFrame> up((size_t) (300 * g)), down(300);
    const int sizes[] = { 1, 2, 3, 17, 48, 49, 5, 300, 1, 64, 127 };
    int done = 0;
    for (int b = 0; done < total; ++b)
    {
        // One round of the list adds up to 617 frames. After two rounds and seven more blocks 1359
        // frames are done, so the 300 is cut to the 141 that remain and the last block ends
        // exactly at total.
        const int n = std::min(sizes[b % 11], total - done);
        split.interpolate(in.data() + done, n, up.data());
        split.decimate(up.data(), n * g, down.data(), n);
        for (int i = 0; i < n * g; ++i)
        {
            // Exact equality, not a tolerance: where the stream is cut must not even change the
            // rounding. The split output starts at index 0 for each block, hence the offset done *
            // g into the whole one.
            ASSERT_EQ(up[(size_t) i].lane0(), upWhole[(size_t) (done * g + i)].lane0());
            ASSERT_EQ(up[(size_t) i].lane1(), upWhole[(size_t) (done * g + i)].lane1());
        }
        for (int i = 0; i < n; ++i)
        {
            ASSERT_EQ(down[(size_t) i].lane0(), downWhole[(size_t) (done + i)].lane0());
            ASSERT_EQ(down[(size_t) i].lane1(), downWhole[(size_t) (done + i)].lane1());
        }
        done += n;
    }
}

TEST(PolyphaseFir, UpThenDownDelaysAnImpulseByFortyEightSamples)
{
    for (int g : { 2, 3, 8 })
    {
        PolyphaseFir fir = makeFir(g, 44100.0);
        // The impulse response of both passes together covers base-rate samples 0 to 96, so 200
        // frames hold it completely.
        const int n = 200;
        std::vector<StereoFrame> in((size_t) n), up((size_t) (n * g)), down((size_t) n);
        in[0] = StereoFrame(1.0);
        fir.interpolate(in.data(), n, up.data());
        fir.decimate(up.data(), n * g, down.data(), n);
        int peak = 0;
        for (int i = 0; i < n; ++i)
            if (std::abs(down[(size_t) i].lane1()) > std::abs(down[(size_t) peak].lane1()))
                peak = i;
        SCOPED_TRACE(g);
        EXPECT_EQ(peak, 48);
        // The peak is g times the kernel's energy, a little below 1 as the band is limited.
        double energy = 0.0;
        for (double t : kernel(g, 44100.0))
            energy += t * t;
        // Up and down together convolve the kernel with itself. At the centre each tap meets its
        // mirror image, which is equal, so the products become squares; g is the gain of the
        // interpolation.
        EXPECT_NEAR(down[48].lane1(), g * energy, 1e-12);
        EXPECT_GT(down[48].lane1(), 0.9);
        // Band-limited and symmetric about its centre.
        for (int i = 1; i <= 47; ++i)
            EXPECT_NEAR(down[(size_t) (48 + i)].lane1(), down[(size_t) (48 - i)].lane1(), 1e-12);
        EXPECT_EQ(down[47].lane0(), down[47].lane1());
    }
}

TEST(PolyphaseFir, ClearingHistoriesRestartsFromSilence)
{
    PolyphaseFir fir = makeFir(2, 48000.0);
    // 100 frames of 1.0 fill both histories with non-zero values. The kernel has 97 taps, so
    // without clearing they would still reach into the few outputs checked below.
    std::vector<StereoFrame> in(100, StereoFrame(1.0)), up(200), down(100);
    fir.interpolate(in.data(), 100, up.data());
    fir.decimate(up.data(), 200, down.data(), 100);
    fir.clearHistories();
    std::vector<StereoFrame> silence(10);
    fir.interpolate(silence.data(), 10, up.data());
    fir.decimate(up.data(), 20, down.data(), 10);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(up[(size_t) i].lane0(), 0.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(down[(size_t) i].lane1(), 0.0);
}
