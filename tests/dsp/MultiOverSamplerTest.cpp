/*
 * Checks how the oversampler turns ratio, filter type, minimum rate and device rate into stages,
 * factor and latency, and how it announces and stores them. A change of any of these inputs
 * derives the results again and tells the listeners the oversampled rate, which comes from the
 * master while synchronisation is on. The stored form keeps the settings and not the derived
 * values, so reading it leads through the same derivation.
 */
#include "MultiOverSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Keeps the announced rates in order, so that tests can check both the values and how many
// announcements were made.
struct RateRecorder : MultiOverSampler::Listener
{
    std::vector<double> rates;
    void overSamplingChanged(double rate) override { rates.push_back(rate); }
};

void set(Parameter& p, double v) { p.setValue(nullptr, {}, true, v); }

// The rate is set last, so that the final announcement reflects the complete configuration.
void configure(MultiOverSampler& os, int ratio, int type, double minRate, double rate)
{
    set(os.getRatioParameter(), ratio);
    set(os.getTypeParameter(), type);
    set(os.getMinRateParameter(), minRate);
    os.setSampleRate(rate);
}
} // namespace

TEST(MultiOverSampler, StartsAtFactorOneWithoutLatencyAlthoughLinearPhase)
{
    MultiOverSampler os(48);
    EXPECT_EQ(os.getName(), "Oversampler");
    EXPECT_EQ(os.getFactor(), 1);
    EXPECT_EQ(os.getNumStages(), 0);
    EXPECT_EQ(os.getFilterType(), MultiOverSampler::linearPhase);
    // The 48 passed to the constructor is the latency of the linear-phase path and is reported
    // only once the factor exceeds one; at factor one no filter runs.
    EXPECT_EQ(os.getLatencySamples(), 0);
    EXPECT_EQ(os.getMinRateParameter().getValue(), 20000.0);
    EXPECT_EQ(os.getSyncParameter().getValue(), 1.0);
    EXPECT_EQ(os.getSampleRate(), 0.0);
    EXPECT_EQ(os.getRatioParameter().getNumOptions(), 7);
    EXPECT_EQ(os.getRatioParameter().getOptions()[6]->getName(), "x64");
    EXPECT_EQ(os.getTypeParameter().getOptions()[1]->getName(), "linearphase");
    EXPECT_EQ(os.getRatioParameter().getDocKey(), "OverSamplingRatio");
    EXPECT_EQ(os.getMinRateParameter().getLabel(), "minimum sample rate");
}

TEST(MultiOverSampler, DerivesFactorStagesAndLatency)
{
    const int lin = MultiOverSampler::linearPhase, poly = MultiOverSampler::polyphase;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The ratio is an exponent and gives 2^ratio before the minimum rate is applied. For linear
    // phase 100000 / 44100 is 2.27, cut to 2, plus 1 gives 3. An exact quotient goes up as well:
    // 192000 / 96000 leads to 3. Stages are the whole part of the base-two logarithm for linear
    // phase, so 23 counts as 4, whereas polyphase rounds 23 up to 32 and needs 5. When the ratio
    // alone reaches the minimum, as x4 at 44100 Hz does for 100000, nothing is raised.
    struct Case { int ratio, type; double minRate, rate; int stages, factor, latency; };
    const Case cases[] = {
        { 0, lin, 20000, 44100, 0, 1, 0 },     { 1, lin, 20000, 44100, 1, 2, 48 },
        { 1, poly, 20000, 44100, 1, 2, 0 },    { 6, lin, 20000, 48000, 6, 64, 48 },
        { 6, poly, 20000, 48000, 6, 64, 0 },   { 3, lin, 100000, 200000, 3, 8, 48 },
        // The minimum rate raises the factor: linear phase to exactly minRate / rate + 1 ...
        { 0, lin, 100000, 44100, 1, 3, 48 },   { 1, lin, 100000, 44100, 1, 3, 48 },
        { 2, lin, 100000, 44100, 2, 4, 48 },   { 0, lin, 1000000, 44100, 4, 23, 48 },
        { 0, lin, 100000, 96000, 1, 2, 48 },   { 0, lin, 192000, 96000, 1, 3, 48 },
        { 0, lin, 1000000, 8000, 6, 126, 48 },
        // ... polyphase to the power of two that its stages realise.
        { 0, poly, 100000, 44100, 2, 4, 0 },   { 1, poly, 100000, 44100, 2, 4, 0 },
        { 0, poly, 1000000, 44100, 5, 32, 0 }, { 5, poly, 1000000, 44100, 5, 32, 0 },
        { 0, poly, 1000000, 8000, 7, 128, 0 }, { 0, poly, 150000, 50000, 2, 4, 0 },
        // A device rate that no device has stays bounded; none at all leaves the ratio alone.
        { 0, lin, 1000000, 1.0, 8, 256, 48 }, { 0, poly, 1000000, 1e-300, 8, 256, 0 },
        { 2, lin, 1000000, 0.0, 2, 4, 48 },    { 2, lin, 1000000, -48000, 2, 4, 48 },
        { 2, poly, 1000000, nan, 2, 4, 0 },
    };
    for (const auto& c : cases)
    {
        // A new oversampler per case keeps the settings of one case from influencing the next.
        MultiOverSampler os(48);
        configure(os, c.ratio, c.type, c.minRate, c.rate);
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " type " << c.type << " minRate " << c.minRate
                                        << " rate " << c.rate);
        EXPECT_EQ(os.getNumStages(), c.stages);
        EXPECT_EQ(os.getFactor(), c.factor);
        EXPECT_EQ(os.getLatencySamples(), c.latency);
    }
}

TEST(MultiOverSampler, DeviceRateChangeDerivesTheMinimumRateAgain)
{
    MultiOverSampler os(48);
    configure(os, 0, MultiOverSampler::linearPhase, 100000, 96000);
    EXPECT_EQ(os.getFactor(), 2);
    os.setSampleRate(44100);
    EXPECT_EQ(os.getFactor(), 3);
    // The raised factor is not written back to the ratio, which is still 0. That is why a device
    // rate above the minimum brings the factor down to 1 and the latency to 0.
    os.setSampleRate(200000);
    EXPECT_EQ(os.getFactor(), 1);
    EXPECT_EQ(os.getLatencySamples(), 0);
}

TEST(MultiOverSampler, ListenersHearTheOversampledRate)
{
    MultiOverSampler os(48);
    RateRecorder a, b;
    os.addListener(&a);
    // Adding the same listener twice must not make it hear twice, and a single removal has to be
    // enough afterwards.
    os.addListener(&a);
    os.addListener(&b);
    os.setSampleRate(48000);
    set(os.getRatioParameter(), 2);
    set(os.getTypeParameter(), 0);
    set(os.getMinRateParameter(), 300000); // x4 at 48 kHz is 192 kHz: raised to x8
    // Four changes give four announcements. The change of filter type is announced although the
    // rate stays at 192000, since a listener has to rebuild its filters for it.
    EXPECT_EQ(a.rates, (std::vector<double> { 48000, 192000, 192000, 384000 }));
    EXPECT_EQ(b.rates, a.rates);
    os.removeListener(&a);
    os.resendRate();
    EXPECT_EQ(a.rates.size(), 4u);
    EXPECT_EQ(b.rates.back(), 384000);
}

TEST(MultiOverSampler, SynchronisedOversamplerAnnouncesItsMastersRate)
{
    MultiOverSampler realtime(48), offline(48);
    realtime.setName("realtime oversampling");
    offline.setName("offline oversampling");
    offline.setMaster(&realtime);
    EXPECT_EQ(offline.getSyncParameter().getLabel(), "same as: realtime oversampling");
    EXPECT_EQ(offline.getMaster(), &realtime);

    configure(realtime, 3, 1, 20000, 44100); // x8
    RateRecorder heard;
    offline.addListener(&heard);
    configure(offline, 1, 0, 20000, 44100); // its own x2 polyphase
    // offline would run at 88200 Hz by its own settings, but its listeners hear 352800, the rate
    // of the master they follow.
    EXPECT_EQ(heard.rates.back(), 8 * 44100.0);
    EXPECT_EQ(offline.getFactor(), 2); // its own settings are still derived
    EXPECT_EQ(&offline.getEffective(), &realtime);

    set(offline.getSyncParameter(), 0);
    // Sends the current rate to the listeners without changing a setting; with synchronisation off
    // this is offline's own rate.
    offline.resendRate();
    EXPECT_EQ(heard.rates.back(), 2 * 44100.0);
    EXPECT_EQ(&offline.getEffective(), &offline);
}

TEST(MultiOverSampler, StoredFormWritesAndReadsTheSettings)
{
    MultiOverSampler os(48);
    configure(os, 4, MultiOverSampler::polyphase, 96000, 48000);
    juce::XmlElement parent("parent");
    os.saveToParent(parent, 0);
    auto* e = parent.getChildByName("multioversampler");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getStringAttribute("type"), "multioversampler");
    EXPECT_EQ(e->getIntAttribute("ratio"), 4);
    // The filter type is stored under mode, with 0 for polyphase, because the type attribute
    // already holds the tag name.
    EXPECT_EQ(e->getIntAttribute("mode"), 0);
    EXPECT_EQ(e->getStringAttribute("minRate"), "96000.0");
    auto* syncChild = e->getChildByName("parameter");
    ASSERT_NE(syncChild, nullptr);
    EXPECT_EQ(syncChild->getStringAttribute("name"), "sync");
    // Synchronisation starts as on in a new oversampler, so storing 0 shows that the value was
    // read and not merely left at its default.
    syncChild->setAttribute("value", 0.0);

    MultiOverSampler copy(48);
    copy.setTagPrefix("offline");
    EXPECT_EQ(copy.getTagName(), "offlinemultioversampler");
    // The prefix is part of the tag that loading looks for, so the element is renamed to match the
    // copy.
    e->setTagName("offlinemultioversampler");
    copy.loadFromParent(parent, 0, nullptr);
    EXPECT_EQ(copy.getRatioParameter().getValue(), 4.0);
    EXPECT_EQ(copy.getFilterType(), MultiOverSampler::polyphase);
    EXPECT_EQ(copy.getMinRateParameter().getValue(), 96000.0);
    // The copy has no device rate yet, so the minimum of 96000 raises nothing and the factor is
    // plainly 2^4.
    EXPECT_EQ(copy.getFactor(), 16);
    EXPECT_EQ(copy.getSyncParameter().getValue(), 0.0);
}

TEST(MultiOverSampler, MissingAttributesReadAsTwiceLinearPhaseAtTheLowestMinimum)
{
    MultiOverSampler os(48);
    // Ratio, type and minimum are first set to values other than the expected ones, so a setting
    // that reading left untouched would be noticed.
    configure(os, 5, MultiOverSampler::polyphase, 500000, 48000);
    juce::XmlElement bare("multioversampler");
    os.readFromXml(bare, 0, nullptr);
    // A missing ratio reads as x2, unlike a newly made oversampler, which starts at factor one.
    EXPECT_EQ(os.getRatioParameter().getValue(), 1.0);
    EXPECT_EQ(os.getFilterType(), MultiOverSampler::linearPhase);
    EXPECT_EQ(os.getMinRateParameter().getValue(), 20000.0);
    EXPECT_EQ(os.getFactor(), 2);
    EXPECT_EQ(os.getLatencySamples(), 48);
}
