/*
 * Drives BrevaltoKernel with constants, sines and non-finite samples and compares the result with
 * closed formulas, with the sample-by-sample model in BrevaltoReference, or with a second strip.
 * Strip joins a kernel, its state cells and its two meters: the rate comes first, then the cells
 * are cleared, and run() cuts a signal into blocks that are processed in place. State lives partly
 * in the cells and partly in the kernel (detector, smoother, voicing), so both must belong to the
 * same strip. Lane 0 is right and lane 1 is left throughout.
 */
#include "BrevaltoKernel.h"
#include "BiquadReference.h"
#include "BrevaltoReference.h"
#include "NoiseKernel.h"
#include "SaturationKernel.h"
#include "SignalTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
using Frames = std::vector<StereoFrame>;

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

struct Strip
{
    explicit Strip(double fs)
    {
        kernel.setRate(fs);
        BrevaltoKernel::clearCells(cells);
        // The kernel writes to meters that are members of the same object, so a Strip must stay
        // where it was built: a copy's kernel would still point at the original's meters.
        kernel.inputMeter = &inputMeter;
        kernel.reductionMeter = &reductionMeter;
    }

    // Runs the frames in blocks of the given sizes (repeated), with an optional side chain.
    void run(Frames& frames, const BrevaltoBlockParameters& p, const Frames* sideChain = nullptr,
             std::initializer_list<int> blockSizes = { 512 })
    {
        int start = 0;
        while (start < (int) frames.size())
            for (int size : blockSizes)
            {
                // The last block is cut to what remains, and sizes left in the list then run as
                // empty blocks: 20000 frames in sizes 333, 1 and 64 end with blocks of 100, 0 and
                // 0. A list needs at least one positive size, or start would never move.
                const int n = std::min(size, (int) frames.size() - start);
                kernel.process(frames.data() + start, n, cells, sideChain ? sideChain->data() + start : nullptr,
                               sideChain ? (int) sideChain->size() - start : 0, p);
                start += n;
            }
    }

    BrevaltoKernel kernel;
    StereoFrame cells[BrevaltoKernel::numStateCells];
    MeterPeakCell inputMeter, reductionMeter;
};

BrevaltoBlockParameters quiet()
{
    // Noise at 0 and the flat voicing leave the compressor's own arithmetic, and ecoMode lets
    // callers demand it down to 1e-15. Threshold, ratio and the rest keep their defaults until the
    // test sets them.
    BrevaltoBlockParameters p;
    p.noiseGain = 0.0;
    p.ecoMode = true;
    p.revision = BrevaltoKernel::flat;
    return p;
}

Frames constant(size_t n, double left, double right)
{
    return Frames(n, StereoFrame::fromLeftRight(left, right));
}
} // namespace

TEST(BrevaltoKernel, ConstantInputSettlesOnTheStaticGainCurve)
{
    struct Case { double thresholdDb, ratio, knee, x; int revision; };
    // A constant meets every voicing at 0 Hz, where the low pass, the high shelf and the peak all
    // have gain 1, so the revision must not change the settled gain.
    const Case cases[] = {
        { -20.0, 0.5, 0.1, 0.5, 1 }, { -10.0, 0.75, 0.5, -0.8, 1 }, { -30.0, 1.0, 0.0, 0.3, 1 },
        { -6.0, 0.25, 1.0, 0.9, 1 }, { -40.0, 0.9, 0.1, 0.05, 0 },  { 0.0, 0.6, 0.2, 0.2, 3 },
        { -3.0, 1.0, 0.0, 0.1, 2 },  // below the knee: no reduction
    };
    for (const auto& c : cases)
    {
        Strip strip(48000.0);
        BrevaltoBlockParameters p = quiet();
        p.threshold = dbToGain(c.thresholdDb);
        p.ratio = c.ratio;
        p.knee = c.knee;
        p.revision = c.revision;
        Frames frames = constant(96000, c.x, c.x);
        strip.run(frames, p);
        const double g = BrevaltoReference::settledGain(c.x, p.threshold, c.ratio, c.knee);
        SCOPED_TRACE(testing::Message() << c.thresholdDb << " dB, ratio " << c.ratio << ", knee " << c.knee);
        EXPECT_NEAR(strip.cells[BrevaltoKernel::gainCell].lane0(), g, 1e-6);
        EXPECT_NEAR(frames.back().lane1(), g * c.x, 1e-6);
        EXPECT_NEAR(frames.back().lane0(), g * c.x, 1e-6);
        // The meter reads reduction as positive dB, so g = 0.5 would show 6.02. It keeps the
        // highest value of the run, so a passing overshoot would fail here too.
        EXPECT_NEAR(strip.reductionMeter.get().lane0(), -20.0 * std::log10(g), 1e-4);
    }
}

TEST(BrevaltoKernel, StereoLinkSharesTheLouderLanesReduction)
{
    const double threshold = dbToGain(-20.0), ratio = 0.8, knee = 0.1;
    for (double link : { 0.0, 1.0 })
    {
        Strip strip(44100.0);
        BrevaltoBlockParameters p = quiet();
        p.threshold = threshold;
        p.ratio = ratio;
        p.knee = knee;
        p.link = link;
        Frames frames = constant(88200, 0.5, -0.2);
        strip.run(frames, p);
        const double gLeft = BrevaltoReference::settledGain(0.5, threshold, ratio, knee);
        // Unlinked, each lane must settle as if it were alone. Fully linked, the right lane at
        // -0.2 takes the gain worked out for 0.5.
        const double gRight = link == 0.0 ? BrevaltoReference::settledGain(-0.2, threshold, ratio, knee) : gLeft;
        // Linked, the quieter lane's feedback differs, so its gain is near (not at) the louder lane's.
        EXPECT_NEAR(frames.back().lane1(), 0.5 * gLeft, link == 0.0 ? 1e-6 : 2e-3) << link;
        EXPECT_NEAR(frames.back().lane0(), -0.2 * gRight, link == 0.0 ? 1e-6 : 2e-3) << link;
        if (link == 1.0)
            EXPECT_NEAR(strip.cells[1].lane0(), strip.cells[1].lane1(), 1e-12);
    }
}

TEST(BrevaltoKernel, AttackAndReleaseTimesFollowTheirSettings)
{
    // Ratio 0 keeps the gain at 1, so the smoothed reduction R can be watched on its own. Its weight per
    // frame lies between L8(w / 1.0069) and L8(w / 0.0069) for the attack or release weight w, which
    // bounds the frames it takes to cover 90 % of a step.
    const double fs = 48000.0, threshold = dbToGain(-20.0);
    // With g = 1 a constant x feeds the detector lvl = |x| (0.75 / T + 0.25).
    const double loud = 0.5, soft = 0.05;
    // With T = 0.1 the factor is 7.75, so the loud level is 3.875 and the soft one 0.3875. The
    // assertion below makes sure that the soft level gives no reduction at all, because the
    // release is measured towards 0.
    const double loudOver = BrevaltoReference::overFor(loud * (0.75 / threshold + 0.25), 0.1);
    ASSERT_EQ(BrevaltoReference::overFor(soft * (0.75 / threshold + 0.25), 0.1), 0.0);

    // Counts the frames until R has covered 90 % of the way from start to target. The time not
    // under test is set to 0, the fastest setting, so before a release R can build up within the
    // three seconds of loud input.
    auto framesTo90 = [&](double setting, bool attack) {
        Strip strip(fs);
        strip.kernel.setAttack(attack ? setting : 0.0);
        strip.kernel.setRelease(attack ? 0.0 : setting);
        BrevaltoBlockParameters p = quiet();
        p.threshold = threshold;
        p.ratio = 0.0;
        if (! attack)
        {
            Frames settle = constant((size_t) (3.0 * fs), loud, loud);
            strip.run(settle, p);
        }
        const double start = strip.kernel.smoother.reduction.lane0();
        const double target = attack ? loudOver : 0.0;
        for (int n = 1; n < 40 * (int) fs; ++n)
        {
            // One frame per call, so that R can be read after each of them; x is built anew
            // because process() overwrites it.
            StereoFrame x(attack ? loud : soft);
            strip.kernel.process(&x, 1, strip.cells, nullptr, 0, p);
            if (std::abs(strip.kernel.smoother.reduction.lane0() - target) <= 0.1 * std::abs(start - target))
                return n;
        }
        return -1;
    };
    // Solves (1 - w)^n = 0.1 for n: a limited weight of 0.001 needs about 2301 frames.
    auto framesFor = [](double weight) { return std::log(10.0) / -std::log(1.0 - GainSmoother::softLimit(weight)); };

    for (bool attack : { true, false })
    {
        int previous = 0;
        for (double setting : { 0.0, 0.5, 1.0 })
        {
            const int n = framesTo90(setting, attack);
            const double w = attack ? GainSmoother::attackWeightFor(setting, fs) : GainSmoother::releaseWeightFor(setting, fs);
            SCOPED_TRACE(testing::Message() << (attack ? "attack " : "release ") << setting << ": " << n << " frames");
            ASSERT_GT(n, 0);
            // The smaller divisor gives the larger weight and so the fewest frames, the larger
            // divisor the most. The 2 spare frames allow for n being a whole number.
            EXPECT_GE(n, framesFor(w / GainSmoother::crestOffset));
            EXPECT_LE(n, framesFor(w / (1.0 + GainSmoother::crestOffset)) + 2.0);
            EXPECT_GT(n, previous);
            previous = n;
        }
    }
}

TEST(BrevaltoKernel, RatioZeroPassesTheProcessedSignalExactly)
{
    // Gain 1: the output is the input plus noise (the noise sequence from the seed), also through mid/side.
    const auto left = signaltools::sine(3000, 0.01, 0.7), right = signaltools::sine(3000, 0.023, 0.4);
    for (bool midSide : { false, true })
    {
        Strip strip(96000.0);
        BrevaltoBlockParameters p;
        p.ecoMode = true;
        p.ratio = 0.0;
        p.threshold = dbToGain(-30.0);
        p.midSide = midSide;
        Frames frames = signaltools::frames(left, right);
        // Three rounds of 837 frames leave 489, which run as 100, 37, 0 and 352. Neither the cuts
        // nor the empty blocks may advance the noise, which steps once per frame.
        strip.run(frames, p, nullptr, { 100, 37, 0, 700 });
        StereoFrame noise = NoiseKernel::seed();
        for (size_t n = 0; n < frames.size(); ++n)
        {
            // Even with midSide the same noise is expected on left and right, so it has to stay
            // outside the mid/side coding. The 1e-4 is the default noise gain, as p does not set
            // one.
            const StereoFrame nz = StereoFrame(1e-4) * NoiseKernel::step(noise);
            ASSERT_NEAR(frames[n].lane1(), left[n] + nz.lane1(), 1e-15) << n;
            ASSERT_NEAR(frames[n].lane0(), right[n] + nz.lane0(), 1e-15) << n;
        }
    }
}

TEST(BrevaltoKernel, MixAndMakeupCombineTheDryAndCompressedSignals)
{
    struct Case { double mix, makeupDb; };
    for (const Case c : { Case { 0.0, 12.0 }, Case { 1.0, 0.0 }, Case { 0.5, 6.0 }, Case { 0.25, 30.0 } })
    {
        Strip strip(48000.0);
        BrevaltoBlockParameters p = quiet();
        p.threshold = dbToGain(-24.0);
        p.ratio = 0.7;
        p.mix = c.mix;
        p.makeup = dbToGain(c.makeupDb);
        Frames frames = constant(20000, 0.4, 0.4);
        strip.run(frames, p);
        const double g = strip.cells[BrevaltoKernel::gainCell].lane1();
        // Makes sure that the strip really compresses; with g near 1, a wrong balance of dry and
        // compressed signal would hardly show.
        EXPECT_LT(g, 0.5);
        // Makeup acts on the compressed part alone: a mix of 0.5 with 6 dB gives 0.2 + 0.399 * g,
        // and a mix of 0 returns the input bit for bit whatever the makeup.
        const double expected = 0.4 * (1.0 - c.mix) + p.makeup * c.mix * g * 0.4;
        EXPECT_NEAR(frames.back().lane1(), expected, 1e-15) << c.mix;
        if (c.mix == 0.0)
            EXPECT_EQ(frames.back().lane1(), 0.4);
    }
}

TEST(BrevaltoKernel, SideChainHighPassShapesTheListenedDetectorSignal)
{
    // Listening with T = 1 and ratio 0, the detector signal is y = 0.75 x + 0.25 x[n - 1] (the feedback
    // of the last output); the high-pass is the one-pole difference v = y - S5 with S5 <- (1 - w) S5 + w y,
    // w = pi f / fs.
    const double fs = 44100.0, cutoff = 200.0, w = signaltools::pi * cutoff / fs;
    for (double f : { 20.0, 200.0, 2000.0 })
    {
        Strip strip(fs);
        BrevaltoBlockParameters p = quiet();
        p.threshold = 1.0;
        p.scListen = true;
        p.highpass = cutoff;
        const auto x = signaltools::sine(60000, f / fs, 0.5);
        Frames frames = signaltools::frames(x, x);
        strip.run(frames, p);
        // z1 is a delay of one sample at frequency f. At 200 Hz the high-pass has a gain of about
        // 0.89 and not 0.71, because w = pi f / fs is half of the angular frequency 2 pi f / fs.
        const std::complex<double> z1 = std::polar(1.0, -2.0 * signaltools::pi * f / fs);
        const double expected = 0.5 * std::abs((0.75 + 0.25 * z1) * (1.0 - w / (1.0 - (1.0 - w) * z1)));
        EXPECT_NEAR(signaltools::toneAmplitude(signaltools::lane(frames, 1, frames.size()), f / fs, 30000, 30000),
                    expected, 1e-9) << f;
    }
}

TEST(BrevaltoKernel, EachVoicingShapesTheDetectorAsItsBand)
{
    // The type numbers are those of biquadreference::magnitude, with -1 for the voicing that has
    // no band.
    struct Voicing { int revision; int type; double gainDb, f0, q; };
    const double narrow = std::pow(0.1, -0.3333);
    const Voicing voicings[] = {
        { 0, 4, 0.0, 6000.0, narrow }, { 1, -1, 0.0, 0.0, 0.0 }, { 2, 2, 15.0, 5000.0, narrow }, { 3, 0, 15.0, 6000.0, 1.0 },
    };
    for (double fs : { 48000.0, 4 * 44100.0 })
        for (const auto& v : voicings)
            for (double f : { 1000.0, 5500.0, 12000.0 })
            {
                Strip strip(fs);
                BrevaltoBlockParameters p = quiet();
                p.threshold = 1.0;
                p.scListen = true;
                p.revision = v.revision;
                const auto x = signaltools::sine(40000, f / fs, 0.25);
                Frames frames = signaltools::frames(x, x);
                strip.run(frames, p);
                // A quarter of the detector signal is the previous output, which alone dulls the
                // top: for 12 kHz at a rate of 48 kHz the delayed part is turned by 90 degrees and
                // the factor is 0.79.
                const double feedback = std::abs(0.75 + 0.25 * std::polar(1.0, -2.0 * signaltools::pi * f / fs));
                const double expected = feedback * (v.type < 0 ? 1.0 : biquadreference::magnitude(v.type, v.gainDb, v.f0, v.q, f, fs));
                EXPECT_NEAR(4.0 * signaltools::toneAmplitude(signaltools::lane(frames, 0, frames.size()), f / fs, 20000, 20000),
                            expected, 1e-6) << v.revision << " at " << f << " Hz, fs " << fs;
            }
}

TEST(BrevaltoKernel, SwitchingVoicingGlidesTheCachedBand)
{
    const double fs = 48000.0;
    Strip strip(fs);
    BrevaltoBlockParameters p = quiet();
    p.revision = BrevaltoKernel::classic;
    Frames frames = constant(100, 0.1, 0.1);
    strip.run(frames, p);
    p.revision = BrevaltoKernel::soft;
    frames = constant(300, 0.1, 0.1);
    strip.run(frames, p);
    // voicingBands is not indexed by revision: the band of the soft voicing, at 6000 Hz, sits at
    // index 2, while the row for revision 2 in the test above has its band at 5000 Hz.
    const auto& from = strip.kernel.voicingBands[0];
    const auto& to = strip.kernel.voicingBands[2];
    // With a weight of 0.000919 per frame, 75.9 % of the gap is left after 300 frames.
    const double decay = std::pow(1.0 - 44.1 / fs, 300);
    EXPECT_NEAR(strip.kernel.voicing.getCachedAmplitude() - to.getAmplitude(), (from.getAmplitude() - to.getAmplitude()) * decay, 1e-12);
    EXPECT_NEAR(strip.kernel.voicing.getCachedQTerm() - to.getQTerm(), (from.getQTerm() - to.getQTerm()) * decay, 1e-12);
    EXPECT_EQ(strip.kernel.voicing.getCachedW0(), to.getW0()); // both at 6000 Hz
}

TEST(BrevaltoKernel, MatchesTheScalarModelForAssortedSettings)
{
    struct Setting
    {
        double fs;
        std::function<void(BrevaltoBlockParameters&)> set;
        double attack, release;
        bool sideChain;
    };
    // Each lambda changes what it names and leaves the rest at the defaults. Together the entries
    // cover the voicings 0 to 3, rates from 44.1 to 705.6 kHz, several link amounts, mid/side,
    // listening and the side chain.
    const Setting settings[] = {
        { 48000.0, [](auto& p) { p.threshold = dbToGain(-20.0); p.ratio = 0.5; }, 0.0, 0.0, false },
        { 4 * 48000.0, [](auto& p) { p.threshold = dbToGain(-30.0); p.ratio = 0.9; p.midSide = true; p.link = 0.3;
                                     p.knee = 0.5; p.revision = 2; p.highpass = 120.0; p.mix = 0.7; p.makeup = dbToGain(6.0); },
          0.2, 0.3, false },
        { 96000.0, [](auto& p) { p.threshold = dbToGain(-12.0); p.ratio = 1.0; p.headroom = dbToGain(-10.0); p.revision = 3;
                                 p.knee = 1.0; p.link = 1.0; }, 1.0, 0.05, true },
        { 44100.0, [](auto& p) { p.threshold = dbToGain(-40.0); p.ratio = 0.3; p.scListen = true; p.midSide = true;
                                 p.revision = 0; p.headroom = dbToGain(6.0); }, 0.5, 1.0, true },
        { 16 * 44100.0, [](auto& p) { p.threshold = dbToGain(-18.0); p.ratio = 0.6; p.link = 0.0; p.revision = 1;
                                      p.noiseGain = 1e-3; p.headroom = 0.01; }, 0.1, 0.1, false },
    };

    for (size_t s = 0; s < std::size(settings); ++s)
    {
        const auto& setting = settings[s];
        BrevaltoBlockParameters p;
        setting.set(p);
        Strip strip(setting.fs);
        strip.kernel.setAttack(setting.attack);
        strip.kernel.setRelease(setting.release);
        BrevaltoReference reference(setting.fs);
        reference.setAttack(setting.attack);
        reference.setRelease(setting.release);

        const size_t n = 20000;
        auto left = signaltools::sine(n, 440.0 / setting.fs, 0.6);
        auto right = signaltools::sine(n, 1370.0 / setting.fs, 0.35, 1.0);
        for (size_t i = n / 2; i < n; ++i)
            left[i] *= 0.1; // a drop, so that release acts too
        Frames frames = signaltools::frames(left, right);
        const Frames sideChain = signaltools::frames(signaltools::sine(n, 90.0 / setting.fs, 0.8), signaltools::noise(n, 7));
        strip.run(frames, p, setting.sideChain ? &sideChain : nullptr, { 333, 1, 64 });

        for (size_t i = 0; i < n; ++i)
        {
            double x[2] = { right[i], left[i] };
            const double sc[2] = { sideChain[i].lane0(), sideChain[i].lane1() };
            reference.process(x, setting.sideChain ? sc : nullptr, p);
            ASSERT_NEAR(frames[i].lane0(), x[0], 1e-9 * std::max(1.0, std::abs(x[0]))) << "setting " << s << " frame " << i;
            ASSERT_NEAR(frames[i].lane1(), x[1], 1e-9 * std::max(1.0, std::abs(x[1]))) << "setting " << s << " frame " << i;
        }
        for (int l = 0; l < 2; ++l)
        {
            const StereoFrame in = strip.inputMeter.get(), red = strip.reductionMeter.get();
            // The model's peak may be below 0, while the meter starts at 0 and can only rise. The
            // input peak must match exactly because both read the same samples, the reduction
            // within 1e-9.
            EXPECT_EQ(l == 0 ? in.lane0() : in.lane1(), std::max(0.0, reference.inputPeak[l]));
            EXPECT_NEAR(l == 0 ? red.lane0() : red.lane1(), std::max(0.0, reference.reductionPeak[l]), 1e-9);
        }
    }
}

TEST(BrevaltoKernel, DecorrelatedStereoNoLongerDropsSamplesInTheSaturation)
{
    // Two sines of different frequency, ratio 0, at 16 x 44.1 kHz. The unbounded scale k / rho of the
    // saturation step crushes samples where the cross-fed level nears zero; bounded, the stage stays
    // close to linear at the default headroom.
    const double fs = 16 * 44100.0;
    const size_t n = 200000;
    const auto left = signaltools::sine(n, 440.0 / fs, 0.9), right = signaltools::sine(n, 550.0 / fs, 0.9);

    // The step with the scale unbounded, per lane, as a plain model.
    struct Stage { double d[2] = {}, s[2] = {}, p[2] = {}; };
    const double kD = 441.0 / fs, kE = 2205.0 / fs;
    // Returns a tanh curve of u * g divided by g again: close to u while u * g is small, and held
    // down once g is large.
    auto unbounded = [&](double u[2], Stage& st) {
        double out[2];
        for (int l = 0; l < 2; ++l)
        {
            // The level comes mainly from the other lane, so it can vanish while u does not: u[l]
            // = 0.4 and u[1 - l] = -0.1 give 0.08 - 0.08 = 0.
            const double a = std::abs(0.2 * u[l] + 0.8 * u[1 - l]);
            st.d[l] = kD * st.d[l] + (1.0 - kD) * 10.0 * a;
            // Positive samples are driven up to 250 times, less as the level grows: d = 0.004
            // halves k to 125. Other samples keep a drive of 1.
            const double k = u[l] > 0 ? 250.0 / (250.0 * st.d[l] + 1.0) : 1.0;
            const double e = (a + 1e-200) * (a + 1e-200);
            st.s[l] = kE * st.s[l] + (1.0 - kE) * e;
            // p jumps up with e and falls slowly, while s follows e almost at once. Where a nears
            // zero, s collapses but p still holds, so rho is tiny and g = k / rho grows without a
            // limit.
            st.p[l] = e > st.p[l] ? e : kE * e + (1.0 - kE) * st.p[l];
            const double rho = std::sqrt(st.p[l]) == 0 ? 0.0 : std::sqrt(st.s[l]) / std::sqrt(st.p[l]);
            const double g = k / rho;
            out[l] = rho == 0 ? u[l] : padeTanh7(StereoFrame(u[l] * g)).lane0() / g;
        }
        u[0] = out[0];
        u[1] = out[1];
    };

    double worstUnbounded = 0.0;
    Stage first, second;
    for (size_t i = 1000; i < n; ++i)
    {
        const double h = 1e5;
        double u[2] = { right[i] / h, left[i] / h };
        // On the first pass both stages run over the 1000 frames before the measurement, so that
        // their levels no longer start from zero.
        if (i == 1000)
            for (size_t j = 0; j < 1000; ++j)
            {
                double w[2] = { right[j] / h, left[j] / h };
                unbounded(w, first);
                unbounded(w, second);
            }
        unbounded(u, first);
        unbounded(u, second);
        for (int l = 0; l < 2; ++l)
        {
            const double in = l == 0 ? right[i] : left[i];
            if (std::abs(in) > 0.01)
                worstUnbounded = std::max(worstUnbounded, -signaltools::toDb(std::abs(u[l] * h / in)));
        }
    }
    EXPECT_GT(worstUnbounded, 12.0) << worstUnbounded; // the fault: single samples drop by more than 12 dB

    Strip strip(fs);
    // quiet() would set ecoMode, so the parameters start from the defaults here. Ratio 0 keeps the
    // compressor's gain at 1 and leaves the saturation as the one stage that can alter the
    // samples.
    BrevaltoBlockParameters p;
    p.ratio = 0.0;
    p.noiseGain = 0.0;
    Frames frames = signaltools::frames(left, right);
    strip.run(frames, p);
    double worst = 0.0;
    for (size_t i = 1000; i < n; ++i)
    {
        worst = std::max(worst, std::abs(frames[i].lane1() - left[i]));
        worst = std::max(worst, std::abs(frames[i].lane0() - right[i]));
    }
    EXPECT_LT(worst, 1e-4); // close to linear everywhere
}

TEST(BrevaltoKernel, ANonFiniteLaneDoesNotReachTheOtherLane)
{
    const size_t n = 4000;
    const auto clean = signaltools::sine(n, 0.01, 0.5);
    for (double bad : { std::nan(""), HUGE_VAL, -HUGE_VAL })
        for (double link : { 0.0, 0.8 })
            for (int revision : { 0, 1 })
            {
                BrevaltoBlockParameters p;
                p.ecoMode = true;
                p.link = link;
                p.revision = revision;
                p.threshold = dbToGain(-20.0);
                p.ratio = 0.7;
                p.highpass = 50.0;
                Strip a(48000.0), b(48000.0);
                Frames good = signaltools::frames(clean, clean);
                Frames spoiled = good;
                // Spoils 41 left samples. The right ones stay equal to those of the other strip,
                // so a difference on lane 0 must have crossed over from lane 1.
                for (size_t i = 100; i < n; i += 97)
                    spoiled[i] = StereoFrame::fromLeftRight(bad, spoiled[i].right());
                a.run(good, p);
                b.run(spoiled, p);
                for (size_t i = 0; i < n; ++i)
                {
                    // Unlinked, the other lane is untouched bit for bit; linked, it takes part in the level
                    // by design, but a NaN never wins the maximum, so the other lane stays finite.
                    if (link == 0.0)
                        ASSERT_EQ(good[i].lane0(), spoiled[i].lane0()) << bad << " frame " << i;
                    else if (std::isnan(bad))
                        ASSERT_TRUE(std::isfinite(spoiled[i].lane0())) << "frame " << i;
                }
            }
}

// A block of NaN leaves no trace: the next block is processed exactly as by a strip that never met it, and
// clearing by hand gives the same state.
TEST(BrevaltoKernel, ANaNBlockLeavesTheStateAsIfCleared)
{
    BrevaltoBlockParameters p;
    p.threshold = dbToGain(-20.0);
    p.ratio = 0.5;
    for (const bool clearedByHand : { false, true })
    {
        Strip strip(48000.0);
        Frames poison = constant(10, std::nan(""), std::nan(""));
        strip.run(poison, p);
        if (clearedByHand)
            strip.kernel.clearState(strip.cells);

        // The fresh strip's noise starts at the seed, so bit-equal output also needs the noise of
        // the first strip to be back at its seed.
        Strip fresh(48000.0);
        Frames expected = signaltools::frames(signaltools::sine(1000, 0.01), signaltools::sine(1000, 0.02));
        Frames actual = expected;
        fresh.run(expected, p);
        strip.run(actual, p);
        for (size_t i = 0; i < actual.size(); ++i)
        {
            ASSERT_EQ(actual[i].lane0(), expected[i].lane0()) << i;
            ASSERT_EQ(actual[i].lane1(), expected[i].lane1()) << i;
        }
    }
}

TEST(BrevaltoKernel, EmptyBlocksAndMetersAndTheMissingSideChain)
{
    Strip strip(48000.0);
    BrevaltoBlockParameters p;
    StereoFrame before[BrevaltoKernel::numStateCells];
    std::copy(std::begin(strip.cells), std::end(strip.cells), before);
    EXPECT_EQ(before[BrevaltoKernel::noiseCell].lane0(), 200.0 / 11.0);
    // A null frame pointer is allowed when the count is 0 or less, as nothing may be read or
    // written then.
    strip.kernel.process(nullptr, 0, strip.cells, nullptr, 0, p);
    strip.kernel.process(nullptr, -5, strip.cells, nullptr, 0, p);
    EXPECT_EQ(strip.cells[7].lane1(), before[7].lane1());
    EXPECT_EQ(strip.inputMeter.get().lane0(), 0.0);

    // A negative-only input never raises the input meter.
    Frames negative = constant(100, -0.5, -0.25);
    strip.run(negative, p);
    EXPECT_EQ(strip.inputMeter.get().lane0(), 0.0);
    EXPECT_EQ(strip.inputMeter.get().lane1(), 0.0);

    // A side chain shorter than the block is not used: the detector takes the main signal.
    Strip withShort(48000.0), without(48000.0);
    Frames a = constant(64, 0.5, 0.5), b = a;
    // Ten frames for a block of 64. At 1.0 they are twice as loud as the main signal, so using
    // even these would pull the gain down and change the last output.
    const Frames shortSideChain = constant(10, 1.0, 1.0);
    p.ratio = 1.0;
    p.threshold = dbToGain(-20.0);
    withShort.kernel.process(a.data(), 64, withShort.cells, shortSideChain.data(), 10, p);
    without.kernel.process(b.data(), 64, without.cells, nullptr, 0, p);
    EXPECT_EQ(a.back().lane0(), b.back().lane0());
}

TEST(BrevaltoKernel, RateChangesKeepCoefficientsFiniteAndResetTheHeldPeaks)
{
    BrevaltoKernel kernel;
    kernel.setRate(48000.0);
    kernel.detector.peak = StereoFrame(2.0);
    kernel.smoother.crest = StereoFrame(0.5);
    kernel.setRate(96000.0);
    EXPECT_EQ(kernel.detector.peak.lane0(), 0.0);
    EXPECT_EQ(kernel.smoother.crest.lane0(), 0.0);
    const double alpha = std::exp(-1.0 / 96.0);
    // exp(-1000 / fs) is a time constant of 1 ms, 96 frames at 96 kHz, so alpha is about 0.9896.
    // It weighs the new input and not the state: the input counts for 99 % and the old state for 1
    // %.
    EXPECT_DOUBLE_EQ(kernel.detector.inputWeight.lane0(), alpha);
    EXPECT_DOUBLE_EQ(kernel.detector.stateWeight.lane1(), 1.0 - alpha);
    EXPECT_DOUBLE_EQ(kernel.detector.fallWeight.lane1(), 1.0 - alpha);

    // Without a rate the strip's own weights become 1; whatever divides by the rate keeps its value.
    kernel.setRate(0.0);
    EXPECT_EQ(kernel.smoother.getAttackWeight(), 1.0);
    EXPECT_EQ(kernel.detector.inputWeight.lane0(), 0.0);
    EXPECT_DOUBLE_EQ(kernel.voicing.getGlideWeight(), 44.1 / 96000.0);
    EXPECT_EQ(kernel.saturation[3].getRate(), 96000.0);
    EXPECT_EQ(kernel.voicingBands[1].getSampleRate(), 96000.0);

    StereoFrame cells[BrevaltoKernel::numStateCells];
    BrevaltoKernel::clearCells(cells);
    Frames frames = constant(256, 0.5, -0.5);
    BrevaltoBlockParameters p;
    p.ratio = 0.5;
    p.highpass = 100.0;
    // A high-pass weight of pi f / fs taken at rate 0 would be infinite, so the finite output
    // shows that the rate of 0 is not used that way.
    kernel.process(frames.data(), 256, cells, nullptr, 0, p);
    for (const auto& f : frames)
        ASSERT_TRUE(std::isfinite(f.lane0()) && std::isfinite(f.lane1()));
}
