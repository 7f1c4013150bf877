/*
 * Drives a Brevalto strip through its parameters and compares its registration, stored state,
 * sound, timing weights and meters with values worked out separately. The sound tests share one
 * path: set the parameters, prepare for a rate and block size, push a Signal through
 * elementtest::run, then compare the output or the state cells with BrevaltoReference, a scalar
 * model of the same processing. Channels and lanes run in opposite order: channel 0, the left, is
 * lane 1, and channel 1 is lane 0. A timing setting reaches the smoother with the next block,
 * whereas a new oversampling factor acts at once.
 */
#include "BrevaltoReference.h"
#include "dsp/BrevaltoDrive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace brevaltodrive;

namespace
{
// Keeps the order of the list, so comparing one joined string checks names, order and number
// together.
juce::StringArray namesOf(const juce::Array<Parameter*>& ps)
{
    juce::StringArray names;
    for (auto* p : ps)
        names.add(p->getName());
    return names;
}

// What the held peak cell reads after a meter reset: the floor level 10 dB lower.
const double resetCell = std::pow(10.0, (-4000.0 - 10.0) / 20.0);
} // namespace

TEST(Brevalto, RegistersItsParametersInListOrderAndAppendsTheMeters)
{
    Brevalto strip;
    EXPECT_EQ(namesOf(strip.getParameterList().getParameters()).joinIntoString(","),
              "threshold,ratio,attack,release,makeup,mix,inputGain,ms,link,knee,highpass,externalSC,ecoMode,revision");
    // 18 is the 14 registered parameters plus two input and two reduction meters. A different size
    // ends the test here, before indices 14 to 17 are read.
    const auto all = strip.getParameters();
    ASSERT_EQ(all.size(), 18);
    // Cuts everything up to and including the last registered name, so the remainder shows that
    // the meters follow the list. If "revision," were absent, JUCE would return the whole string
    // and the comparison would fail.
    EXPECT_EQ(namesOf(all).joinIntoString(",").fromLastOccurrenceOf("revision,", false, false),
              "input1,input2,reduction1,reduction2");
    // 14 and 15 are the input meters, 16 and 17 the reduction meters, hence the split at 16 in the
    // ranges.
    for (int i = 14; i < 18; ++i)
    {
        EXPECT_TRUE(all[i]->isDisplayOnly());
        EXPECT_EQ(all[i]->getMinimum(), i < 16 ? -50.0 : Brevalto::reductionMeterFloor); // a quarter of a decibel
        EXPECT_EQ(all[i]->getMaximum(), i < 16 ? 0.0 : 24.0);
    }

    struct Expected
    {
        Parameter* p;
        double minimum, maximum, value;
        // nullptr leaves the icon unchecked.
        const char* icon;
    };
    // Covers the 14 registered parameters and four unregistered ones. The latter matter too: the
    // sound test below sets headroom, saturation and side-chain listening and expects to hear
    // them.
    const Expected expected[] = {
        { &strip.getThreshold(), -50, 0, 0, "threshold" }, { &strip.getRatio(), 0, 1, 0, "ratio" },
        { &strip.getAttack(), 0, 1, 0, "attack" },         { &strip.getRelease(), 0, 1, 0, "release" },
        { &strip.getMakeup(), 0, 50, 0, "makeup" },        { &strip.getMix(), 0, 1, 1, "percentage" },
        { &strip.getInputGain(), -128, 128, 0, nullptr },  { &strip.getKnee(), 0, 1, 0.1, "knee" },
        { &strip.getLink(), 0, 1, 0.8, "link" },           { &strip.getHighpass(), 0, 500, 0, "hp" },
        { &strip.getScListen(), 0, 1, 0, nullptr },        { &strip.getSaturation(), 0, 1, 1, nullptr },
        { &strip.getHeadroom(), -100, 100, 100, nullptr }, { &strip.getHighboost(), 0, 5, 5, nullptr },
        { &strip.getExternalSC(), 0, 1, 0, "sidechain" },  { &strip.getMs(), 0, 1, 0, "ms" },
        { &strip.getRevision(), 0, 3, 0, "rev" },          { &strip.getEcoMode(), 0, 1, 0, "saturationBypass" },
    };
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.p->getName());
        EXPECT_EQ(e.p->getMinimum(), e.minimum);
        EXPECT_EQ(e.p->getMaximum(), e.maximum);
        EXPECT_EQ(e.p->getValue(), e.value);
        if (e.icon != nullptr)
            EXPECT_EQ(e.p->getIconName(), e.icon);
    }
    // The unregistered ones are neither listed nor stored.
    for (auto* p : { (Parameter*) &strip.getScListen(), (Parameter*) &strip.getSaturation(),
                     (Parameter*) &strip.getHeadroom(), (Parameter*) &strip.getHighboost() })
        EXPECT_FALSE(all.contains(p)) << p->getName();

    // The numbers matter as much as the names, because a saved strip brings its revision back as a
    // number: 2 has to go on meaning dark, or stored settings would load as another voicing.
    juce::StringArray options;
    for (auto* o : strip.getRevision().getOptions())
        options.add(o->getName() + "=" + juce::String(o->getValue()));
    EXPECT_EQ(options.joinIntoString(","), "classic=0,flat=1,dark=2,soft=3");
    EXPECT_EQ(namesOf(strip.getToolbarParameters()).joinIntoString(","), "revision,ecoMode");
    // The OwnedArray deletes the components. Being declared after the strip, it does so while the
    // parameters they were made from still exist.
    juce::OwnedArray<juce::PropertyComponent> rows;
    rows.addArray(strip.getPropertyComponents());
    EXPECT_EQ(rows.size(), 3);
    EXPECT_NEAR(strip.getNoise().getGainParameter().getGain(), 1e-4, 1e-15);
}

TEST(Brevalto, ChannelLayoutDecidesTheConvertedInputsAndTheSideChainSwitch)
{
    struct Case
    {
        int inputs, outputs;
        bool mono;
        // What getNumInputChannels has to report, which is not simply the input count: 2/2 gives
        // 1, and 0 once mono is on.
        int converted;
        bool sideChainUsable;
    };
    const Case cases[] = {
        { 4, 2, false, 4, true }, { 4, 2, true, 2, true }, { 2, 2, false, 1, false },
        { 2, 2, true, 0, false }, { 1, 1, false, 0, false },
    };
    for (const auto& c : cases)
    {
        Brevalto strip;
        // Mono is switched after the layout is set, so both answers have to follow a later change
        // of mono, as in 4/2, where the converted count drops from 4 to 2.
        strip.setChannels(c.inputs, c.outputs);
        set(strip.getMonoParameter(), c.mono ? 1.0 : 0.0);
        SCOPED_TRACE(testing::Message() << c.inputs << "/" << c.outputs << (c.mono ? " mono" : ""));
        EXPECT_EQ(strip.getNumInputChannels(), c.converted);
        // Without a side-chain pair the switch becomes display-only. Of these layouts, the two
        // with four inputs leave it usable, mono or not.
        EXPECT_EQ(strip.getExternalSC().isDisplayOnly(), ! c.sideChainUsable);
    }
}

TEST(Brevalto, FactoryNamesTheProductAndMakesStripsThroughEitherPointer)
{
    std::unique_ptr<Brevalto::Factory> own = std::make_unique<Brevalto::Factory>();
    EXPECT_EQ(own->getName(), "Halvork");
    EXPECT_EQ(own->getVendorName(), "Halvork");
    EXPECT_EQ(own->getIconName(), "Halvorkicon");
    EXPECT_FALSE(own->isAllowedInRestrictedChain());
    // Ownership moves to the base pointer and own is null from here on. The factory is then used,
    // and finally deleted, through base types.
    std::unique_ptr<MultiFXChainElementFactory> base = std::move(own);
    XmlAbleFactory& plain = *base;

    auto made = plain.create(nullptr);
    auto* strip = dynamic_cast<Brevalto*>(made.get());
    // The cast gives null for any other element type, and the assertion stops the test before the
    // pointer is used.
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getName(), "Halvork");
    // The strip refers back to its factory, so the factory has to outlive it. Here base is
    // declared before made and is therefore destroyed after it.
    EXPECT_EQ(strip->getElementFactory(), base.get());
    EXPECT_EQ(strip->getIconName(), "Halvorkicon");

    set(strip->getThreshold(), -20.0);
    set(strip->getRevision(), 2.0);
    set(strip->getHeadroom(), 3.0); // not registered: never stored
    juce::XmlElement parent("state");
    strip->saveToParent(parent, XmlAble::presetMode);
    auto* stored = parent.getChildByName("brevalto");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getStringAttribute("type"), "brevalto");
    EXPECT_EQ(stored->getStringAttribute("typename"), "Halvork");
    EXPECT_TRUE(plain.canCreate(*stored));
    // Searches the whole XML text, so headroom would be found as a tag, an attribute or a value at
    // any depth.
    EXPECT_FALSE(parent.toString().contains("headroom"));

    // Loading into a fresh strip separates stored values from defaults: threshold comes back as
    // -20 and revision as 2, while headroom stays at its default of 100 and not the 3 set on the
    // first strip.
    Brevalto other;
    other.loadFromParent(parent, XmlAble::presetMode, nullptr);
    EXPECT_EQ(other.getThreshold().getValue(), -20.0);
    EXPECT_EQ(other.getRevision().getValue(), 2.0);
    EXPECT_EQ(other.getHeadroom().getValue(), 100.0);
}

// Each setting is made through the strip's parameters; the expected block values are derived here from
// the setting alone and fed to the scalar model, whose output the strip must reproduce sample for sample.
TEST(Brevalto, EveryParameterReachesTheSound)
{
    struct Case
    {
        const char* name;
        std::function<void(Brevalto&)> set;
        // Edits a default-constructed block, so a case names just the values that differ from the
        // defaults.
        std::function<void(BrevaltoBlockParameters&)> expect;
        // Kept apart from the block values because the model takes them through setAttack and
        // setRelease, before the first sample.
        double attack = 0.0, release = 0.0;
        // Whether the model is given the side-chain pair, not whether the switch is on: the last
        // case turns the switch on with two inputs and must still be keyed by the main pair.
        bool sideChain = false;
        int inputs = 4;
    };
    // The first case changes nothing on either side, so it pins the strip's defaults to those of
    // the block. Ratio is a fraction, 1 - 1/R for R:1, which makes 0.75 a ratio of 4:1.
    const Case cases[] = {
        { "defaults", [](Brevalto&) {}, [](BrevaltoBlockParameters&) {} },
        { "threshold and ratio",
          [](Brevalto& s) { set(s.getThreshold(), -20.0); set(s.getRatio(), 0.75); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-20.0); p.ratio = 0.75; } },
        { "knee, unlinked, attack and release",
          [](Brevalto& s) { set(s.getThreshold(), -30.0); set(s.getRatio(), 0.5); set(s.getKnee(), 0.7);
                            set(s.getLink(), 0.0); set(s.getAttack(), 0.4); set(s.getRelease(), 0.2); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-30.0); p.ratio = 0.5; p.knee = 0.7; p.link = 0.0; },
          0.4, 0.2 },
        { "fully linked, make-up and parallel mix",
          [](Brevalto& s) { set(s.getThreshold(), -25.0); set(s.getRatio(), 0.9); set(s.getLink(), 1.0);
                            set(s.getMakeup(), 9.0); set(s.getMix(), 0.35); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-25.0); p.ratio = 0.9; p.link = 1.0;
                                           // Make-up is set in dB but handed over as a factor,
                                           // about 2.82 for 9 dB. Mix is passed on unchanged.
                                           p.makeup = dbToGain(9.0); p.mix = 0.35; } },
        { "mid/side, high-pass, dark voicing",
          [](Brevalto& s) { set(s.getThreshold(), -18.0); set(s.getRatio(), 0.6); set(s.getMs(), 1.0);
                            set(s.getHighpass(), 250.0); set(s.getRevision(), 2.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-18.0); p.ratio = 0.6; p.midSide = true;
                                           p.highpass = 250.0; p.revision = 2.0; } },
        { "flat and soft voicings, economy",
          [](Brevalto& s) { set(s.getThreshold(), -22.0); set(s.getRatio(), 0.8); set(s.getRevision(), 3.0);
                            set(s.getEcoMode(), 1.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-22.0); p.ratio = 0.8; p.revision = 3.0; p.ecoMode = true; } },
        { "flat voicing, driven saturation",
          [](Brevalto& s) { set(s.getThreshold(), -12.0); set(s.getRatio(), 0.4); set(s.getRevision(), 1.0);
                            set(s.getHeadroom(), -6.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-12.0); p.ratio = 0.4; p.revision = 1.0;
                                           // Headroom is not in the parameter list, yet a value
                                           // set on it still has to reach the processing, here as
                                           // a factor of about 0.5.
                                           p.headroom = dbToGain(-6.0); } },
        { "saturation off, classic voicing",
          [](Brevalto& s) { set(s.getThreshold(), -15.0); set(s.getRatio(), 0.7); set(s.getSaturation(), 0.0);
                            set(s.getHeadroom(), -6.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-15.0); p.ratio = 0.7; p.saturation = 0.0;
                                           p.headroom = dbToGain(-6.0); } },
        { "external side chain",
          [](Brevalto& s) { set(s.getThreshold(), -20.0); set(s.getRatio(), 0.8); set(s.getExternalSC(), 1.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-20.0); p.ratio = 0.8; }, 0.0, 0.0, true },
        { "side-chain listen with mid/side and high-pass",
          [](Brevalto& s) { set(s.getThreshold(), -10.0); set(s.getExternalSC(), 1.0); set(s.getScListen(), 1.0);
                            set(s.getMs(), 1.0); set(s.getHighpass(), 400.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-10.0); p.scListen = true; p.midSide = true;
                                           // Ratio is left at its default of 0, so this case
                                           // compares the routing, the conversion to mid/side and
                                           // the filter rather than any gain reduction.
                                           p.highpass = 400.0; }, 0.0, 0.0, true },
        { "external side chain without a side-chain pair",
          [](Brevalto& s) { set(s.getThreshold(), -20.0); set(s.getRatio(), 0.8); set(s.getExternalSC(), 1.0); },
          [](BrevaltoBlockParameters& p) { p.threshold = dbToGain(-20.0); p.ratio = 0.8; }, 0.0, 0.0, false, 2 },
    };

    const double fs = 48000.0;
    const size_t n = 12000;
    // Four channels are needed: the loop below reads channels 2 and 3 for every case, including
    // those that do not pass them to the model.
    const Signal input = testSignal(n, fs);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Brevalto strip;
        strip.setChannels(c.inputs, 2);
        c.set(strip);
        prepare(strip, fs, 512);
        Signal in = input;
        // Drops the side-chain pair for the two-input case, so that the signal matches the layout
        // given to setChannels.
        in.resize((size_t) c.inputs);
        // Uneven blocks, down to a single frame and none above the 512 prepared for. The model
        // knows no blocks, so filter, smoother or gain state lost at a block boundary would show
        // up as a difference.
        const Signal out = elementtest::run(strip, in, { 333, 1, 64, 512 });

        BrevaltoBlockParameters p;
        c.expect(p);
        BrevaltoReference reference(fs);
        reference.setAttack(c.attack);
        reference.setRelease(c.release);
        for (size_t i = 0; i < n; ++i)
        {
            // Index 0 is the right channel and index 1 the left, matching lane 0 and lane 1. The
            // model overwrites x with its output, which is why x is compared afterwards.
            double x[2] = { (double) input[1][i], (double) input[0][i] };
            const double sc[2] = { (double) input[3][i], (double) input[2][i] };
            reference.process(x, c.sideChain ? sc : nullptr, p);
            // The tolerance is absolute up to 1 and relative above it: an output of 0.1 may be off
            // by 1e-6, one of 4.0 by 4e-6.
            ASSERT_NEAR(out[0][i], x[1], 1e-6 * std::max(1.0, std::abs(x[1]))) << "frame " << i;
            ASSERT_NEAR(out[1][i], x[0], 1e-6 * std::max(1.0, std::abs(x[0]))) << "frame " << i;
        }
        const StereoFrame in0 = strip.getInputMeter().getPeakCell().get();
        const StereoFrame red = strip.getReductionMeter().getPeakCell().get();
        // The held cells start at the reset value and can only rise, hence the maximum. The input
        // peak must match exactly, while the reduction is computed and gets a small margin.
        EXPECT_EQ(in0.lane1(), std::max(resetCell, reference.inputPeak[1]));
        EXPECT_EQ(in0.lane0(), std::max(resetCell, reference.inputPeak[0]));
        EXPECT_NEAR(red.lane1(), std::max(resetCell, reference.reductionPeak[1]), 1e-9);
        EXPECT_NEAR(red.lane0(), std::max(resetCell, reference.reductionPeak[0]), 1e-9);
    }
}

TEST(Brevalto, ConstantInputSettlesOnTheStaticCurveThroughTheOversampler)
{
    struct Case
    {
        double thresholdDb, ratio, knee, x;
        // Each stage doubles the rate, so 3 stages run the strip at eight times 48 kHz.
        int stages, type;
    };
    const Case cases[] = {
        { -20.0, 0.5, 0.1, 0.5, 0, MultiOverSampler::polyphase },
        { -10.0, 0.75, 0.5, -0.8, 2, MultiOverSampler::polyphase },
        { -30.0, 1.0, 0.0, 0.3, 1, MultiOverSampler::linearPhase },
        { -6.0, 0.25, 1.0, 0.9, 3, MultiOverSampler::linearPhase },
        { -3.0, 1.0, 0.0, 0.1, 2, MultiOverSampler::polyphase }, // below the knee: no reduction
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.thresholdDb << " dB, ratio " << c.ratio << ", knee " << c.knee
                                        << ", stages " << c.stages << ", type " << c.type);
        Brevalto strip;
        set(strip.getThreshold(), c.thresholdDb);
        set(strip.getRatio(), c.ratio);
        set(strip.getKnee(), c.knee);
        set(strip.getRevision(), 1.0);
        set(strip.getEcoMode(), 1.0);
        set(strip.getNoise().getGainParameter(), -240.0);
        prepare(strip, 48000.0, 512, c.stages, c.type);
        // One second of a constant gives the gain time to settle, and the last sample alone is
        // compared. Both channels carry the same value, which is why settledGain needs no link
        // setting.
        const Signal in(2, std::vector<float>(48000, (float) c.x));
        const Signal out = elementtest::run(strip, in, { 512 });
        // The detour through float gives the model the exact value the strip receives: 0.3 becomes
        // about 0.300000012. In the last case the input of 0.1 lies far below the threshold of
        // about 0.708, so g is 1.
        const double g = BrevaltoReference::settledGain((double) (float) c.x, dbToGain(c.thresholdDb), c.ratio, c.knee);
        EXPECT_NEAR(out[0].back(), g * (float) c.x, 1e-5); // the linear-phase filters pass DC within a few 1e-6
        EXPECT_NEAR(out[1].back(), g * (float) c.x, 1e-5);
        EXPECT_NEAR(strip.getStateCells()[BrevaltoKernel::gainCell].lane1(), g, 1e-6);
    }
}

TEST(Brevalto, TimingParametersSetTheSmootherWeightsAtTheOversampledRate)
{
    Brevalto strip;
    prepare(strip, 48000.0, 64, 1); // x2: 96 kHz inside
    EXPECT_EQ(strip.getRate(), 96000.0);
    set(strip.getAttack(), 1.0);
    set(strip.getRelease(), 0.5);
    juce::AudioSampleBuffer buffer(4, 64);
    buffer.clear();
    strip.processBlockLocked(buffer); // the settings reach the smoother at the next block
    // A reference, so the checks after the change of factor read the live weights and not a copy.
    const auto& smoother = strip.getKernel().smoother;
    // One-pole weight for a time constant in seconds: full attack is 0.533 s, or 51168 samples at
    // 96 kHz, giving a weight of about 1.95e-5.
    EXPECT_DOUBLE_EQ(smoother.getAttackWeight(), 1.0 - std::exp(-1.0 / (96000.0 * 0.533)));
    EXPECT_DOUBLE_EQ(smoother.getReleaseWeight(), 1.0 - std::exp(-1.0 / (96000.0 * 5.033)));

    // A new factor keeps the settings and derives the weights for the new rate.
    elementtest::setOverSampling(strip.getRealtimeOverSampler(), 3, MultiOverSampler::polyphase);
    // No block is processed between the new factor and these checks, so the weights may not wait
    // for the next block. At four times the rate they shrink to about a quarter.
    EXPECT_EQ(strip.getRate(), 384000.0);
    EXPECT_DOUBLE_EQ(smoother.getAttackWeight(), 1.0 - std::exp(-1.0 / (384000.0 * 0.533)));
    EXPECT_DOUBLE_EQ(smoother.getReleaseWeight(), 1.0 - std::exp(-1.0 / (384000.0 * 5.033)));
    // The glide weight is a plain quotient without an exponential, about 1.15e-4 at this rate.
    EXPECT_DOUBLE_EQ(strip.getKernel().voicing.getGlideWeight(), 44.1 / 384000.0);
}

TEST(Brevalto, AttackAndReleaseTimesOfAStepThroughTheElement)
{
    // A step from quiet to loud and back: the reduction needs longer to build with a slower attack and
    // longer to recover with a slower release, in the ratio of their time constants.
    auto timeTo = [](double attack, double release, bool rising) {
        Brevalto strip;
        set(strip.getThreshold(), -30.0);
        set(strip.getRatio(), 1.0);
        set(strip.getAttack(), attack);
        set(strip.getRelease(), release);
        set(strip.getEcoMode(), 1.0);
        set(strip.getRevision(), 1.0);
        set(strip.getNoise().getGainParameter(), -240.0);
        prepare(strip, 48000.0, 480);
        const size_t n = 48000 * 4;
        // Four seconds: quiet for one, loud for one, quiet for two. Neither level is zero, because
        // the gain is found by dividing by the input.
        Signal in(2, std::vector<float>(n, 0.001f));
        for (size_t i = n / 4; i < n / 2; ++i)
            in[0][i] = in[1][i] = 0.5f;
        const Signal out = elementtest::run(strip, in, { 480 });
        // Gain = out / in; find when it passes halfway between its settled values.
        const size_t from = rising ? n / 4 : n / 2;
        // start is the last gain before the step and end the gain one second after it, which is
        // taken as settled. For the release these are frames 95999 and 143999.
        const double start = out[0][from - 1] / in[0][from - 1], end = out[0][from + n / 4 - 1] / in[0][from + n / 4 - 1];
        for (size_t i = from; i < from + n / 4; ++i)
            if (std::abs(out[0][i] / in[0][i] - start) >= 0.5 * std::abs(end - start))
                return (double) (i - from) / 48000.0;
        return 1e9;
    };
    const double fastAttack = timeTo(0.0, 0.0, true), slowAttack = timeTo(1.0, 0.0, true);
    // Release stays at 0.1 because the gain has just one second to recover. At 0.5 the time
    // constant is already 5.033 s.
    const double fastRelease = timeTo(0.0, 0.0, false), slowRelease = timeTo(0.0, 0.1, false);
    EXPECT_GT(slowAttack, 3.0 * fastAttack);
    EXPECT_GT(slowRelease, 3.0 * fastRelease);
    EXPECT_LT(fastAttack, 0.05);
}

TEST(Brevalto, MetersFollowTheProcessedBlocksAndShowTheirLevelsPerTick)
{
    Brevalto strip;
    set(strip.getThreshold(), -20.0);
    set(strip.getRatio(), 0.5);
    prepare(strip, 48000.0, 256);
    Signal in(2, std::vector<float>(256));
    for (size_t i = 0; i < 256; ++i)
    {
        in[0][i] = (float) (0.3 * std::sin(0.05 * (double) i)); // left: both signs
        in[1][i] = (float) (-0.2 - 0.1 * std::sin(0.03 * (double) i)); // right: negative only
    }
    // A single block, so the cells hold the peak of exactly these 256 frames.
    elementtest::run(strip, in, { 256 });
    const StereoFrame cell = strip.getInputMeter().getPeakCell().get();
    // The peak is the largest signed sample, not the largest magnitude, and it passes from float
    // to double without rounding.
    EXPECT_EQ(cell.lane1(), (double) *std::max_element(in[0].begin(), in[0].end()));
    EXPECT_EQ(cell.lane0(), resetCell); // a negative-only input never raises it
    EXPECT_GT(strip.getReductionMeter().getPeakCell().get().lane1(), 0.5);

    // Per tick the display rises by 0.333 of the distance to the level (the held cell keeps the level
    // while the display is more than 0.5 dB below it), and the parameters show it within the ranges
    // getParameters gives them.
    const auto all = strip.getParameters();
    const double level = 20.0 * std::log10(cell.lane1());
    double expected = strip.getInputMeter().getDisplayed().lane1();
    for (int tick = 0; tick < 12; ++tick)
    {
        // Called directly, so the number of ticks is exact and no message loop has to run.
        strip.getInputMeter().timerCallback();
        expected += 0.333 * (level - expected);
        EXPECT_NEAR(strip.getInputMeter().getDisplayed().lane1(), expected, 1e-9) << tick;
    }
    // Twelve ticks leave 0.667^12 of the starting distance, under 0.8 %. The display has to be
    // above -50 here, or the parameter would show the end of its range instead of the expected
    // value.
    EXPECT_GT(expected, -50.0);
    // The second input meter shows lane 1, the left channel, and the first shows lane 0.
    EXPECT_EQ(all[15]->getName(), "input2");
    EXPECT_NEAR(all[15]->getValue(), expected, 1e-9);
    EXPECT_EQ(all[14]->getValue(), -50.0); // the right lane's cell stayed at the floor
}
