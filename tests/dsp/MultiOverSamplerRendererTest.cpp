/*
 * Drives the renderer up and down again with impulses, tones, noise and constant input, and checks
 * gain, images, aliases, latency, state handling and allocation for both filter types. The
 * oversampler holds the settings and announces changes; the renderer listens, redesigns its
 * filters and clears its state. Rig ties the two together with a device-rate and an oversampled
 * buffer, and the measuring helpers turn its output into levels in dB. Settings come before
 * processing, because an announcement in between would wipe the filter history. The last tests
 * cover missing rates and the link to a master oversampler.
 */
#include "MultiOverSamplerRenderer.h"
#include "SignalTools.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

using namespace signaltools;

namespace
{
constexpr int lin = MultiOverSampler::linearPhase;
constexpr int poly = MultiOverSampler::polyphase;

void set(Parameter& p, double v) { p.setValue(nullptr, {}, true, v); }

// An oversampler with a renderer, the way an element drives them: device-rate frames in, oversampled
// frames out and back.
struct Rig
{
    // The renderer is built from the address of os, so os has to be declared first. Destruction
    // runs in reverse, which lets the renderer go while its oversampler still exists.
    MultiOverSampler os { 48 };
    MultiOverSampler::Renderer renderer { &os };
    StereoFrameBuffer in, over;
    int maxBlock = 0;

    // The ratio is an exponent, so 3 asks for x8, and minRate may raise the factor beyond that.
    // The buffers are reserved last because the size of over depends on the resulting factor:
    // linear phase with ratio 0 at 44100 Hz and a minimum of 100000 gives 3, hence 12288
    // oversampled frames for blocks of 4096.
    Rig(int ratio, int type, double rate, double minRate = 20000.0, int maximumBlock = 4096)
    {
        maxBlock = maximumBlock;
        renderer.prepare(maxBlock);
        set(os.getRatioParameter(), ratio);
        set(os.getTypeParameter(), type);
        set(os.getMinRateParameter(), minRate);
        os.setSampleRate(rate);
        reserve();
    }

    void reserve()
    {
        in.reserve(maxBlock);
        over.reserve(maxBlock * renderer.getFactor());
    }

    // Up and down for one block; the oversampled frames stay in `over`.
    void process(const StereoFrame* input, int n, StereoFrame* output)
    {
        in.setSize(n);
        std::copy(input, input + n, in.getData());
        renderer.upsample(in, over);
        // At factor one upsample exchanges the two buffers, so in now has whatever size over had
        // before. Setting the size again gives downsample the right number of frames to fill.
        in.setSize(n);
        renderer.downsample(over, in);
        std::copy(in.getData(), in.getData() + n, output);
    }

    // Cuts the input into consecutive blocks and keeps the filter state between them. The last
    // block takes what is left: 300 frames in blocks of 64 make four full ones and one of 44.
    std::vector<StereoFrame> run(const std::vector<StereoFrame>& input, int blockSize)
    {
        std::vector<StereoFrame> out(input.size());
        for (size_t done = 0; done < input.size(); done += (size_t) blockSize)
        {
            const int n = (int) std::min((size_t) blockSize, input.size() - done);
            process(input.data() + done, n, out.data() + done);
        }
        return out;
    }

    // Upsamples the whole input in a single call and returns a copy, so that later use of the rig
    // does not change the result.
    std::vector<StereoFrame> upsampleAll(const std::vector<StereoFrame>& input)
    {
        in.setSize((int) input.size());
        std::copy(input.begin(), input.end(), in.getData());
        renderer.upsample(in, over);
        return std::vector<StereoFrame>(over.getData(), over.getData() + over.size());
    }
};

// Level in dB of the tone that a sine of frequency f (Hz) in both lanes leaves after up and down.
double passGainDb(Rig& rig, double rate, double f, int which)
{
    const size_t n = 16384;
    // The first signal lands in lane 1 and the second in lane 0. Their amplitudes differ by a
    // factor of two, so exchanged lanes would show up as an error of about 6 dB.
    const auto x = frames(sine(n, f / rate, 0.5), sine(n, f / rate, 0.25, 0.3));
    const auto y = rig.run(x, 1024);
    const double amplitude = which == 1 ? 0.5 : 0.25;
    return toDb(toneAmplitude(lane(y, which, n), f / rate, 4096, 8192) / amplitude);
}

// Level in dB of the image at rate - f that upsampling a tone at f leaves at the oversampled rate.
double imageDb(Rig& rig, double rate, double f)
{
    const size_t n = 8192;
    const auto up = rig.upsampleAll(frames(sine(n, f / rate), sine(n, f / rate)));
    // Frequencies are given as fractions of the rate they are sampled at, so the image is divided
    // by the oversampled rate. A tone at 23040 Hz with x2 at 48000 Hz has its image at 24960 Hz,
    // which is 0.26 of 96000.
    const double highRate = rate * rig.renderer.getFactor();
    return toDb(windowedToneAmplitude(lane(up, 1, up.size()), (rate - f) / highRate, up.size() / 4, up.size() / 2));
}

// Level in dB of the alias that a tone at f (Hz, at the oversampled rate, above the device band)
// leaves after downsampling.
double aliasDb(Rig& rig, double rate, double f)
{
    const int g = rig.renderer.getFactor();
    const size_t n = 4096;
    const auto high = sine(n * (size_t) g, f / (rate * g));
    rig.over.setSize((int) high.size());
    for (size_t i = 0; i < high.size(); ++i)
        rig.over[(int) i] = StereoFrame(high[i]);
    rig.in.setSize((int) n);
    rig.renderer.downsample(rig.over, rig.in);
    // Folds the tone into the device band. At 44100 Hz a tone at 30000 stays 30000 after fmod and
    // mirrors to 44100 - 30000 = 14100, the frequency at which the remainder is then measured.
    const double folded = std::fmod(f, rate);
    const double alias = std::min(folded, rate - folded);
    return toDb(windowedToneAmplitude(lane(rig.in, 1, n), alias / rate, n / 4, n / 2));
}
} // namespace

TEST(Renderer, WithoutOversamplingHandsTheInputThroughByExchange)
{
    Rig rig(0, lin, 48000);
    EXPECT_EQ(rig.renderer.getNumStages(), 0);
    rig.in.setSize(5);
    rig.in[4] = StereoFrame(0.5);
    // The address is compared as well as the content: it moves to over and comes back, which
    // proves an exchange of storage and not a copy.
    StereoFrame* data = rig.in.getData();
    rig.renderer.upsample(rig.in, rig.over);
    EXPECT_EQ(rig.over.getData(), data);
    EXPECT_EQ(rig.over.size(), 5);
    rig.renderer.downsample(rig.over, rig.in);
    EXPECT_EQ(rig.in.getData(), data);
    EXPECT_EQ(rig.in[4].lane1(), 0.5);
}

TEST(Renderer, LinearPhaseDesignFollowsFactorAndDeviceRate)
{
    Rig rig(3, lin, 44100);
    const auto& fir = rig.renderer.getFir();
    // There are 48 taps per phase and one more for symmetry, so 8 * 48 + 1 = 385, with the centre
    // at index 192.
    EXPECT_EQ(fir.getNumTaps(), 385);
    EXPECT_EQ(fir.getFactor(), 8);
    EXPECT_EQ(fir.getPhaseLength(), 48);
    // The centre coefficient is the passed bandwidth as a share of the oversampled rate, here
    // 43000 / 352800, or about 0.122. The limit of 43000 holds while 0.98 times the device rate is
    // larger: 43218 at 44100 Hz, but 31360 at 32000 Hz, where the smaller value takes over.
    EXPECT_DOUBLE_EQ(fir.getDecimationKernel()[192].lane0(), 43000.0 / (8 * 44100.0));

    // Below 43.9 kHz the cutoff follows the device rate down.
    rig.os.setSampleRate(32000);
    EXPECT_DOUBLE_EQ(rig.renderer.getFir().getDecimationKernel()[192].lane1(), 0.98 / 8);
}

TEST(Renderer, ImpulseComesBackCentredOnTheReportedLatency)
{
    struct Case { int ratio; double minRate; int factor; };
    for (const Case c : { Case { 1, 20000, 2 }, Case { 0, 100000, 3 }, Case { 4, 20000, 16 }, Case { 6, 20000, 64 } })
    {
        Rig rig(c.ratio, lin, 44100, c.minRate);
        ASSERT_EQ(rig.renderer.getFactor(), c.factor);
        std::vector<StereoFrame> x(300);
        // Opposite signs in the lanes let the exact comparison below show that both lanes go
        // through the same coefficients. Left is lane 1, so the search for the largest value runs
        // on the positive impulse.
        x[10] = StereoFrame::fromLeftRight(1.0, -1.0);
        const auto y = rig.run(x, 64);
        EXPECT_EQ(rig.over.size(), (300 % 64) * c.factor); // the last block is 44 frames
        // A symmetric kernel of 48 * factor + 1 taps delays by 24 * factor oversampled frames,
        // which is 24 device frames. Up and down together give 48 for each factor in the list, so
        // the impulse at frame 10 peaks at frame 58.
        const int latency = rig.os.getLatencySamples();
        EXPECT_EQ(latency, 48);
        int peak = 0;
        for (int i = 0; i < 300; ++i)
            if (y[(size_t) i].lane1() > y[(size_t) peak].lane1())
                peak = i;
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(peak, 10 + latency);
        for (int i = 1; i < 48; ++i)
        {
            EXPECT_NEAR(y[(size_t) (peak + i)].lane1(), y[(size_t) (peak - i)].lane1(), 1e-12);
            EXPECT_EQ(y[(size_t) (peak + i)].lane0(), -y[(size_t) (peak + i)].lane1());
        }
    }
}

TEST(Renderer, PolyphaseCascadeDoublesAndHalvesPerStage)
{
    Rig rig(2, poly, 48000);
    EXPECT_EQ(rig.renderer.getNumStages(), 2);
    EXPECT_EQ(rig.os.getLatencySamples(), 0);
    rig.in.setSize(100);
    rig.in.clear();
    rig.renderer.upsample(rig.in, rig.over);
    EXPECT_EQ(rig.over.size(), 400);
    rig.renderer.downsample(rig.over, rig.in);
    EXPECT_EQ(rig.in.size(), 100);

    // The minimum rate makes the polyphase path realise the power of two it announces.
    Rig raised(0, poly, 44100, 100000);
    // One doubling reaches only 88200 Hz, below the minimum of 100000, so a second stage is added
    // and the factor is 4, not the 3 that linear phase would take. The processing below looks at
    // frame counts alone.
    EXPECT_EQ(raised.renderer.getFactor(), 4);
    raised.in.setSize(10);
    raised.renderer.upsample(raised.in, raised.over);
    EXPECT_EQ(raised.over.size(), 40);
}

TEST(Renderer, ResponsesMatchTheirDesignsAtCommonRates)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE(rate);
        // Linear phase: flat through the audible band, images and aliases far down.
        for (int ratio : { 1, 3 })
        {
            Rig fir(ratio, lin, rate);
            // The window spans a fixed number of device frames, so at 96 kHz it lasts half as long
            // as at 48 kHz and its transition band is twice as wide in Hz. The flat range
            // therefore ends earlier at the high rate.
            const double flatTo = rate < 90000 ? 16000 : 12000;
            for (double f : { 100.0, 1000.0, 5000.0, flatTo })
                for (int which : { 0, 1 })
                    EXPECT_NEAR(passGainDb(fir, rate, f, which), 0.0, 0.002) << f;
            EXPECT_LT(imageDb(fir, rate, rate < 90000 ? 15000 : 10000), rate < 90000 ? -99.0 : -120.0);
            EXPECT_LT(aliasDb(fir, rate, rate < 90000 ? 30000 : 70000), -99.0);
        }
        // Polyphase: flat up to 0.49 of the device rate, 86 dB down beyond 0.51 of it.
        for (int ratio : { 1, 2 })
        {
            Rig iir(ratio, poly, rate);
            for (double f : { 100.0, 1000.0, 10000.0, 0.48 * rate })
                for (int which : { 0, 1 })
                    EXPECT_NEAR(passGainDb(iir, rate, f, which), 0.0, 1e-5) << f;
            // The image of 0.48 of the rate lies at 0.52 of it, just past the start of the stop
            // band, which makes this the hardest of the polyphase image checks.
            EXPECT_LT(imageDb(iir, rate, 0.48 * rate), -86.0);
            EXPECT_LT(imageDb(iir, rate, 0.2 * rate), -86.0);
            EXPECT_LT(aliasDb(iir, rate, 0.52 * rate), -86.0);
            EXPECT_LT(aliasDb(iir, rate, 0.8 * rate), -86.0);
        }
    }
}

TEST(Renderer, DcPassesAtUnitGain)
{
    for (int type : { lin, poly })
    {
        Rig rig(3, type, 48000);
        const std::vector<StereoFrame> x(2000, StereoFrame::fromLeftRight(1.0, -0.5));
        const auto y = rig.run(x, 500);
        SCOPED_TRACE(type);
        // The last frame of the fourth block is used because the filters have settled on the
        // constant input by then.
        EXPECT_NEAR(y[1999].lane1(), 1.0, 1e-5);
        EXPECT_NEAR(y[1999].lane0(), -0.5, 1e-5);
        // Every oversampled frame of the last block, too.
        for (int i = 0; i < rig.over.size(); ++i)
            ASSERT_NEAR(rig.over[i].lane1(), 1.0, 1e-4) << i;
    }
}

TEST(Renderer, HalfBandIsThreeDbDownAtTheDeviceNyquist)
{
    Rig rig(1, poly, 44100);
    std::vector<StereoFrame> impulse(8192);
    impulse[0] = StereoFrame(1.0);
    const auto up = rig.upsampleAll(impulse);
    std::vector<double> h = lane(up, 1, up.size());
    for (auto& v : h)
        v *= 0.5; // the interpolating stage is 2 H on the zero-stuffed input
    // The oversampled rate is twice the device rate, so 0.25 of it is 22050 Hz, the device Nyquist
    // frequency. The expected level is 20 * log10(1 / sqrt(2)), half the power.
    EXPECT_NEAR(toDb(std::abs(responseAt(h, 0.25))), -3.0103, 1e-3);
}

TEST(Renderer, BlocksOfAnySizeGiveTheSameOutput)
{
    struct Case { int ratio, type; double minRate; };
    for (const Case c : { Case { 2, lin, 20000 }, Case { 0, lin, 100000 }, Case { 3, poly, 20000 }, Case { 0, poly, 100000 } })
    {
        const int maxBlock = 256, total = 3000;
        const auto x = frames(noise(total, 3), noise(total, 4));
        // The reference handles all 3000 frames in one block and is prepared for that size; the
        // split rig is prepared for 256 only.
        Rig whole(c.ratio, c.type, 44100, c.minRate, total);
        const auto expected = whole.run(x, total);

        Rig split(c.ratio, c.type, 44100, c.minRate, maxBlock);
        std::vector<StereoFrame> got(x.size());
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> size(1, maxBlock);
        for (int done = 0; done < total;)
        {
            // The first 200 frames go in blocks of 1, 2, 4 and 3 frames in turn, far shorter than
            // the 48-frame filter window, so history has to survive many calls. Random sizes up to
            // maxBlock follow, and the last block is cut to what remains.
            const int n = std::min(done < 200 ? 1 + done % 5 : size(rng), total - done);
            split.process(x.data() + done, n, got.data() + done);
            done += n;
        }
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " type " << c.type);
        for (int i = 0; i < total; ++i)
        {
            // Equality is exact on purpose: block borders must not change even the order of the
            // arithmetic in a way that alters rounding.
            ASSERT_EQ(got[(size_t) i].lane0(), expected[(size_t) i].lane0()) << i;
            ASSERT_EQ(got[(size_t) i].lane1(), expected[(size_t) i].lane1()) << i;
        }
    }
}

TEST(Renderer, ProcessingAfterPrepareAllocatesNothing)
{
    struct Case { int ratio, type; double minRate; };
    for (const Case c : { Case { 1, lin, 20000 }, Case { 6, lin, 20000 }, Case { 0, lin, 100000 },
                          Case { 1, poly, 20000 }, Case { 6, poly, 20000 }, Case { 0, poly, 1000000 } })
    {
        const int maxBlock = 512;
        Rig rig(c.ratio, c.type, 48000, c.minRate, maxBlock);
        std::vector<StereoFrame> x((size_t) maxBlock, StereoFrame(0.1)), y((size_t) maxBlock);
        // The counter starts after the rig and both vectors exist, so that their own allocations
        // are not counted.
        AllocationCounter counter;
        // Sizes shrink and return to the maximum, which shows that going back to a full block
        // needs no new storage either.
        for (int n : { maxBlock, 1, 7, 48, 200, maxBlock, 3 })
            rig.process(x.data(), n, y.data());
        EXPECT_EQ(counter.getCount(), 0) << "ratio " << c.ratio << " type " << c.type;
    }
}

TEST(Renderer, AnnouncementClearsEveryState)
{
    for (int type : { lin, poly })
    {
        Rig rig(2, type, 48000);
        const auto x = frames(noise(1000, 5), noise(1000, 6));
        rig.run(x, 100);
        rig.os.setSampleRate(48000); // announces again
        // Silence after an announcement has to come out as exact zeros. Any history left from the
        // noise would appear here, and a recursive stage would carry it on well past the first
        // frames.
        const auto y = rig.run(std::vector<StereoFrame>(500), 100);
        for (const auto& f : y)
        {
            ASSERT_EQ(f.lane0(), 0.0);
            ASSERT_EQ(f.lane1(), 0.0);
        }
        for (int i = 0; i < rig.over.size(); ++i)
            ASSERT_EQ(rig.over[i].lane1(), 0.0);
    }
}

// A NaN or an infinite sample leaves the filters with the block that carried it: from the next block on every
// frame is finite, and once the linear-phase windows (48 frames each way) hold only later input the renderer
// answers exactly as one that never met the sample; the polyphase stages start again from a cleared state.
TEST(Renderer, ANonFiniteBlockLeavesNothingBehind)
{
    for (int type : { lin, poly })
        for (int ratio : { 2, 4 })
            for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
            {
                SCOPED_TRACE(testing::Message() << "type " << type << ", ratio " << ratio << ", " << bad);
                Rig hit(ratio, type, 48000), fresh(ratio, type, 48000);
                auto x = frames(noise(100, 3), noise(100, 4));
                x[37] = StereoFrame(bad);
                // The output of the spoiled block is not examined; the checks begin with the next
                // call.
                hit.run(x, 100);
                const auto after = frames(noise(300, 7), noise(300, 8));
                const auto y = hit.run(after, 100);
                const auto expected = fresh.run(after, 100);
                // The fresh rig never saw the first block, so with linear phase the two can differ
                // until 96 frames of common input have passed. Finite output is required from
                // frame 0 in both cases.
                const size_t windows = type == lin ? 2 * 48 : 0;
                for (size_t i = 0; i < y.size(); ++i)
                {
                    ASSERT_TRUE(std::isfinite(y[i].lane0()) && std::isfinite(y[i].lane1())) << i;
                    if (i >= windows)
                    {
                        ASSERT_EQ(y[i].lane0(), expected[i].lane0()) << i;
                        ASSERT_EQ(y[i].lane1(), expected[i].lane1()) << i;
                    }
                }
            }
}

// Only the lane that met the sample is cleared: the other lane runs on bit for bit.
TEST(Renderer, ANonFiniteLaneLeavesTheOtherLaneAlone)
{
    for (int type : { lin, poly })
    {
        SCOPED_TRACE(testing::Message() << "type " << type);
        Rig hit(3, type, 48000), clean(3, type, 48000);
        const auto x = frames(noise(400, 3), noise(400, 4));
        auto spoiled = x;
        // Frame 137 falls in the second block of 100. Lane 0 is compared over all four blocks,
        // including the spoiled one, while lane 1 only has to be finite again at the end.
        spoiled[137] = StereoFrame::fromLanes(spoiled[137].lane0(), std::numeric_limits<double>::quiet_NaN());
        const auto y = hit.run(spoiled, 100);
        const auto expected = clean.run(x, 100);
        for (size_t i = 0; i < y.size(); ++i)
            ASSERT_EQ(y[i].lane0(), expected[i].lane0()) << i;
        ASSERT_TRUE(std::isfinite(y.back().lane1()));
    }
}

TEST(Renderer, NoRateKeepsTheCoefficientsFinite)
{
    // Before any rate: a linear-phase design for x4 must still be usable.
    MultiOverSampler os(48);
    MultiOverSampler::Renderer renderer(&os);
    set(os.getRatioParameter(), 2);
    const auto& k = renderer.getFir().getDecimationKernel();
    // Factor 4 gives 4 * 48 + 1 = 193 taps, so the centre read below is index 96.
    ASSERT_EQ(k.size(), 193);
    for (int i = 0; i < k.size(); ++i)
        ASSERT_TRUE(std::isfinite(k[i].lane0()));

    // With a rate, then none: the previous coefficients stay.
    os.setSampleRate(48000);
    const double centre = k[96].lane0();
    os.setSampleRate(0.0);
    EXPECT_EQ(renderer.getFir().getDecimationKernel()[96].lane0(), centre);
    os.setSampleRate(-1.0);
    EXPECT_EQ(renderer.getFir().getDecimationKernel()[96].lane0(), centre);
}

TEST(Renderer, FollowsTheMasterOfASynchronisedOversampler)
{
    MultiOverSampler realtime(48), offline(48);
    offline.setMaster(&realtime);
    // Synchronisation is on by default, so a renderer given offline attaches to its master. It is
    // held by pointer so that it can be destroyed before the two oversamplers.
    auto renderer = std::make_unique<MultiOverSampler::Renderer>(&offline);
    EXPECT_EQ(renderer->getOverSampler(), &realtime);

    set(realtime.getRatioParameter(), 2);
    realtime.setSampleRate(48000);
    EXPECT_EQ(renderer->getFactor(), 4);

    set(offline.getSyncParameter(), 0);
    // Switching synchronisation off does not have to move the renderer by itself; this call makes
    // it look up the effective oversampler again.
    renderer->setOverSampler(&offline);
    EXPECT_EQ(renderer->getOverSampler(), &offline);
    set(realtime.getRatioParameter(), 3); // no longer followed
    // offline is still at factor one, so this 4 is the design left from realtime. Attaching to
    // another oversampler does not replace it; the settings and rate that offline announces next
    // do.
    EXPECT_EQ(renderer->getFactor(), 4);
    set(offline.getRatioParameter(), 1);
    offline.setSampleRate(48000);
    EXPECT_EQ(renderer->getFactor(), 2);

    // A renderer that goes stops listening.
    renderer.reset();
    // There is nothing to compare here: a listener that was still registered would be called after
    // its destruction.
    offline.resendRate();
}
