/*
 * Runs whole signals through a gain element and checks the conversion, oversampling, dry and wet
 * mixing, latency and storage around it. Float channels become stereo frames, pass the active
 * oversampler, reach processOversampled() and return the same way. The element's recorded first
 * frame and frame count show what arrived in the middle of that path. In these tests
 * prepareToPlay() comes before any audio and is given the largest block that follows. The
 * factory's name, which decides recognition and icon, and the single manager instance are checked
 * at the end.
 */
#include "support/AllocationCounter.h"
#include "dsp/ElementTestTools.h"
#include "MultiFXChainElementFactory.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace elementtest;

namespace
{
// Each channel has its own level and frequency, so a swapped or copied channel cannot pass for the
// right one: channel 0 is 0.1 * sin(0.02 * (k + 1)), channel 1 is 0.2 * sin(0.03 * (k + 1)).
// Counting from k + 1 keeps the first sample from being zero.
Signal ramps(int numChannels, int length)
{
    Signal s((size_t) numChannels, std::vector<float>((size_t) length));
    for (int c = 0; c < numChannels; ++c)
        for (int k = 0; k < length; ++k)
            s[(size_t) c][(size_t) k] = (float) (0.1 * (c + 1) * std::sin(0.01 * (k + 1) * (c + 2)));
    return s;
}

// The name can be chosen per test because the element's name, the typename match and the icon all
// follow from it. The stored XML is ignored: the product is a new GainElement in every case.
class TestFactory : public MultiFXChainElementFactory
{
public:
    explicit TestFactory(juce::String factoryName = "Tester") : name(std::move(factoryName)) {}
    juce::String getName() override { return name; }
    juce::String name;
    std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement*) override
    {
        return std::make_unique<GainElement>();
    }
};
} // namespace

TEST(MultiFXChainElement, StereoPairLanesInAndOut)
{
    GainElement e;
    e.prepareToPlay(48000.0, 64);
    Signal in { std::vector<float>(64, 0.25f), std::vector<float>(64, -0.5f) };
    const auto out = run(e, in, { 64 });
    // The first channel travels in lane 1 and the second in lane 0. Both values are exact in
    // binary, so the round trip can be compared with equality.
    EXPECT_EQ(e.firstFrame.lane1(), 0.25);
    EXPECT_EQ(e.firstFrame.lane0(), -0.5);
    EXPECT_EQ(out, in);
}

TEST(MultiFXChainElement, EveryLayoutConvertsAndWritesTheRightChannels)
{
    struct Case
    {
        int inputs, outputs;
        bool mono;
        int expectedPairs;
        // Expected output per channel: the input channel scaled by 2 (processed), or -1 for untouched.
        std::vector<int> processedFrom;
    };
    // With mono on, or with a single output, each input channel takes a pair of its own, so 4
    // inputs with mono make 4 pairs. Otherwise two inputs share a pair, and 4 inputs make 2. Mono
    // also puts input 0 on both outputs, hence { 0, 0 }.
    const Case cases[] = {
        { 2, 2, false, 1, { 0, 1 } }, { 2, 2, true, 2, { 0, 0 } }, { 1, 1, false, 1, { 0 } },
        { 1, 1, true, 1, { 0 } },     { 2, 1, false, 2, { 0, -1 } }, { 2, 1, true, 2, { 0, -1 } },
        { 4, 2, false, 2, { 0, 1, -1, -1 } }, { 4, 2, true, 4, { 0, 0, -1, -1 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.inputs) + " in, " + juce::String(c.outputs) + " out, mono " + juce::String((int) c.mono));
        GainElement e;
        e.gain = 2.0;
        e.setChannels(c.inputs, c.outputs);
        e.getMonoParameter().setValue(nullptr, {}, true, c.mono ? 1.0 : 0.0);
        e.prepareToPlay(48000.0, 32);
        // The buffer is shared by input and output, so it needs as many channels as the larger
        // side.
        const int numChannels = std::max(c.inputs, c.outputs);
        const auto in = ramps(numChannels, 96);
        const auto out = run(e, in, { 32 });
        EXPECT_EQ(e.getNumConvertedPairs(), c.expectedPairs);
        for (int ch = 0; ch < numChannels; ++ch)
            for (int k = 0; k < 96; ++k)
            {
                const int from = c.processedFrom[(size_t) ch];
                // Doubling changes just the exponent of a float, so the comparison can be exact.
                const float expected = from < 0 ? in[(size_t) ch][(size_t) k] : (float) (2.0 * in[(size_t) from][(size_t) k]);
                ASSERT_EQ(out[(size_t) ch][(size_t) k], expected) << "channel " << ch << " sample " << k;
            }
    }
}

TEST(MultiFXChainElement, SecondPairIsUpsampledButNotProcessed)
{
    GainElement e;
    e.gain = 2.0;
    e.setChannels(4, 2);
    e.prepareToPlay(48000.0, 16);
    Signal in { std::vector<float>(16, 0.1f), std::vector<float>(16, 0.2f), std::vector<float>(16, 0.3f),
                std::vector<float>(16, 0.4f) };
    run(e, in, { 16 });
    // Pair 1 holds channels 2 and 3, again with the first of them in lane 1. The values come out
    // as 0.3 and 0.4, not doubled, which shows that the gain reached the main pair alone.
    auto& side = e.getOversampledBuffer(1);
    ASSERT_EQ(side.size(), 16);
    EXPECT_EQ(side[0].lane1(), (double) 0.3f);
    EXPECT_EQ(side[0].lane0(), (double) 0.4f);
}

TEST(MultiFXChainElement, AnElementWithoutInputChannelsStillConvertsTheFirstChannel)
{
    struct NoInputs : public GainElement
    {
        int getNumInputChannels() override { return 0; } // as a strip with "mono" on at 2 in, 2 out
    } e;
    e.gain = 2.0;
    e.getMonoParameter().setValue(nullptr, {}, true, 1.0);
    e.prepareToPlay(48000.0, 8);
    Signal in { std::vector<float>(8, 0.25f), std::vector<float>(8, 0.5f) };
    const auto out = run(e, in, { 8 });
    // Zero inputs still give one pair, and mono sends channel 0 to both outputs: 0.25 * 2 = 0.5.
    EXPECT_EQ(e.getNumConvertedPairs(), 1);
    EXPECT_EQ(out[0], std::vector<float>(8, 0.5f));
    EXPECT_EQ(out[1], std::vector<float>(8, 0.5f));
}

TEST(MultiFXChainElement, SplitBlocksGiveTheSameOutputAsOneBlock)
{
    for (int type : { MultiOverSampler::polyphase, MultiOverSampler::linearPhase })
        for (int stages : { 0, 1, 3 })
        {
            SCOPED_TRACE("type " + juce::String(type) + " stages " + juce::String(stages));
            // One element gets the signal in a single block, the other in pieces. They agree only
            // if the filter memory carries over every block border, and with dry at 0.3 this
            // covers the dry path too.
            GainElement whole, split;
            for (auto* e : { &whole, &split })
            {
                e->gain = 0.5;
                e->getDryParameter().setValue(nullptr, {}, true, 0.3);
                setOverSampling(e->getRealtimeOverSampler(), stages, type);
                e->prepareToPlay(48000.0, 1000);
            }
            const auto in = ramps(2, 1000);
            const auto a = run(whole, in, { 1000 });
            // The sizes add up to 385 and repeat: two rounds make 770, then 1, 7 and 64 follow,
            // and the 300 is cut to the remaining 158.
            const auto b = run(split, in, { 1, 7, 64, 300, 13 });
            for (int c = 0; c < 2; ++c)
                for (size_t k = 0; k < a[0].size(); ++k)
                    ASSERT_NEAR(a[(size_t) c][k], b[(size_t) c][k], 1e-6) << k;
        }
}

TEST(MultiFXChainElement, DryAndWetMix)
{
    GainElement e;
    e.gain = 3.0;
    e.getDryParameter().setValue(nullptr, {}, true, 0.5);
    e.getWetParameter().setValue(nullptr, {}, true, 0.25);
    e.prepareToPlay(48000.0, 64);
    const auto in = ramps(2, 64);
    const auto out = run(e, in, { 64 });
    // Dry contributes 0.5 and wet 0.25 * 3 = 0.75, so the output is 1.25 times the input.
    for (int c = 0; c < 2; ++c)
        for (size_t k = 0; k < 64; ++k)
            EXPECT_FLOAT_EQ(out[(size_t) c][k], (float) ((0.5 + 0.75) * in[(size_t) c][k]));
}

TEST(MultiFXChainElement, DryZeroAddsNothingToTheProcessedSignal)
{
    GainElement e;
    e.forcedOutput = true; // -0.0 everywhere: adding even a zero copy would turn it into +0.0
    e.prepareToPlay(48000.0, 16);
    const auto out = run(e, ramps(2, 16), { 16 });
    // -0.0 equals 0.0 in a comparison, so the sign bit has to be looked at.
    for (float v : out[0])
        EXPECT_TRUE(std::signbit(v));
}

TEST(MultiFXChainElement, FullDryWithoutWetIsTheOversamplingFiltersAlone)
{
    for (int type : { MultiOverSampler::polyphase, MultiOverSampler::linearPhase })
    {
        GainElement dryOnly, reference;
        // A gain of 7 makes any leftover wet signal obvious. The reference runs at gain 1, so its
        // output is the input after the filters alone, and the dry path must have passed the same
        // ones.
        dryOnly.gain = 7.0;
        dryOnly.getDryParameter().setValue(nullptr, {}, true, 1.0);
        dryOnly.getWetParameter().setValue(nullptr, {}, true, 0.0);
        for (auto* e : { &dryOnly, &reference })
        {
            setOverSampling(e->getRealtimeOverSampler(), 2, type);
            e->prepareToPlay(48000.0, 256);
        }
        const auto in = ramps(2, 768);
        const auto a = run(dryOnly, in, { 256 });
        const auto b = run(reference, in, { 256 });
        for (int c = 0; c < 2; ++c)
            for (size_t k = 0; k < a[0].size(); ++k)
                ASSERT_NEAR(a[(size_t) c][k], b[(size_t) c][k], 1e-7);
    }
}

TEST(MultiFXChainElement, LinearPhaseLatencyIsTheMeasuredImpulseDelay)
{
    // The stages double the rate one after the other, so 0 to 6 covers factors 1 to 64.
    for (int stages = 0; stages <= 6; ++stages)
    {
        SCOPED_TRACE("stages " + juce::String(stages));
        GainElement e;
        setOverSampling(e.getRealtimeOverSampler(), stages, MultiOverSampler::linearPhase);
        e.prepareToPlay(48000.0, 512);
        Signal in(2, std::vector<float>(512, 0.0f));
        in[0][100] = in[1][100] = 1.0f;
        const auto out = run(e, in, { 512 });
        // A linear-phase response is symmetric around its largest value, so the position of the
        // peak is the delay. The impulse sits at 100, which is subtracted below.
        const auto peak = std::max_element(out[0].begin(), out[0].end(),
                                           [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_EQ((int) (peak - out[0].begin()) - 100, e.getLatencySamples());
        // No stage means no delay; from one stage on, the total stays at 48 samples whatever the
        // factor.
        EXPECT_EQ(e.getLatencySamples(), stages == 0 ? 0 : 48);
    }
}

TEST(MultiFXChainElement, PolyphaseReportsNoLatency)
{
    for (int stages = 0; stages <= 6; ++stages)
    {
        GainElement e;
        setOverSampling(e.getRealtimeOverSampler(), stages, MultiOverSampler::polyphase);
        e.prepareToPlay(48000.0, 64);
        EXPECT_EQ(e.getLatencySamples(), 0);
    }
}

TEST(MultiFXChainElement, OfflineRenderingFollowsTheSynchronisedRealtimeOverSampler)
{
    GainElement e;
    // The two oversamplers differ in both factor and latency, so the results tell which one ran:
    // realtime gives 4 * 32 frames and 48 samples, offline 2 * 32 frames and none.
    setOverSampling(e.getRealtimeOverSampler(), 2, MultiOverSampler::linearPhase);
    setOverSampling(e.getOfflineOverSampler(), 1, MultiOverSampler::polyphase);
    e.prepareToPlay(48000.0, 32);
    const auto in = ramps(2, 32);

    e.setNonRealtime(true); // "sync" is on by default
    run(e, in, { 32 });
    EXPECT_EQ(e.getLatencySamples(), 48);
    EXPECT_EQ(e.lastFrames, 4 * 32);

    e.getOfflineOverSampler().getSyncParameter().setValue(nullptr, {}, true, 0.0);
    // Offline mode is left and entered again with "sync" off, after which the offline
    // oversampler's own settings count: one stage, 64 frames, no latency.
    e.setNonRealtime(false);
    e.setNonRealtime(true);
    run(e, in, { 32 });
    EXPECT_EQ(e.getLatencySamples(), 0);
    EXPECT_EQ(e.lastFrames, 2 * 32);

    // Back in realtime the first oversampler is in use again, whatever "sync" says.
    e.setNonRealtime(false);
    run(e, in, { 32 });
    EXPECT_EQ(e.getLatencySamples(), 48);
    EXPECT_EQ(e.lastFrames, 4 * 32);
}

// Offline, switching "sync" moves the renderers to the oversampler now in use, and the element tells its
// listeners that its latency changed: what it reports is what an impulse shows, in both directions.
TEST(MultiFXChainElement, SwitchingSyncOfflineRebindsTheRenderersAndAnnouncesTheLatency)
{
    struct LatencyListener : MultiFXChainElement::Listener
    {
        void elementLatencyChanged() override { ++calls; }
        int calls = 0;
    };

    GainElement e;
    LatencyListener listener;
    e.addListener(&listener);
    // Realtime has factor 1 and no latency, offline factor 4 and 48 samples, so each switch of
    // "sync" must change the reported value.
    setOverSampling(e.getRealtimeOverSampler(), 0, MultiOverSampler::linearPhase);
    setOverSampling(e.getOfflineOverSampler(), 2, MultiOverSampler::linearPhase);
    auto& sync = e.getOfflineOverSampler().getSyncParameter();
    sync.setValue(nullptr, {}, true, 0.0);
    e.prepareToPlay(48000.0, 256);
    e.setNonRealtime(true);

    Signal impulse(2, std::vector<float>(256, 0.0f));
    impulse[0][100] = impulse[1][100] = 1.0f;
    // Measures the delay from the audio itself, to hold against the reported figure. The output
    // must be silent beforehand, or an older tail could be taken for the peak.
    auto delayOf = [&] {
        const auto out = run(e, impulse, { 256 });
        const auto peak = std::max_element(out[0].begin(), out[0].end(),
                                           [](float a, float b) { return std::abs(a) < std::abs(b); });
        return (int) (peak - out[0].begin()) - 100;
    };
    EXPECT_EQ(e.getLatencySamples(), 48);
    EXPECT_EQ(delayOf(), 48);
    EXPECT_EQ(e.lastFrames, 4 * 256);

    // "sync" starts off, so every pass of the loop is a real change, and the last one repeats the
    // first direction after a return.
    for (const double on : { 1.0, 0.0, 1.0 })
    {
        SCOPED_TRACE(on != 0.0 ? "sync on" : "sync off");
        const int before = listener.calls;
        sync.setValue(nullptr, {}, true, on);
        // At least one call per switch is required; the exact number is left open.
        EXPECT_GT(listener.calls, before);
        EXPECT_EQ(&e.getActiveOverSampler(), on != 0.0 ? &e.getRealtimeOverSampler() : &e.getOfflineOverSampler());
        EXPECT_EQ(e.getLatencySamples(), on != 0.0 ? 0 : 48);
        run(e, Signal(2, std::vector<float>(256, 0.0f)), { 256 }); // the previous setting's tail
        EXPECT_EQ(delayOf(), e.getLatencySamples());
        EXPECT_EQ(e.lastFrames, on != 0.0 ? 256 : 4 * 256);
    }
    // The listener is declared after the element and is destroyed first, so it has to be taken off
    // the list while both still exist.
    e.removeListener(&listener);
}

TEST(MultiFXChainElement, NoAllocationWhileProcessingAfterPrepare)
{
    struct Layout
    {
        int inputs, outputs;
        bool mono;
    };
    for (const Layout layout : { Layout { 2, 2, false }, Layout { 2, 2, true }, Layout { 1, 1, false },
                                 Layout { 2, 1, false }, Layout { 4, 2, false }, Layout { 4, 2, true } })
        for (int type : { MultiOverSampler::polyphase, MultiOverSampler::linearPhase })
        {
            GainElement e;
            e.setChannels(layout.inputs, layout.outputs);
            e.getMonoParameter().setValue(nullptr, {}, true, layout.mono ? 1.0 : 0.0);
            e.getDryParameter().setValue(nullptr, {}, true, 0.5);
            setOverSampling(e.getRealtimeOverSampler(), 2, type);
            e.prepareToPlay(44100.0, 512);
            // A later factor change happens on the message thread and sizes the buffers there.
            setOverSampling(e.getRealtimeOverSampler(), 4, type);
            const int numChannels = std::max(layout.inputs, layout.outputs);
            juce::AudioSampleBuffer buffer(numChannels, 512);
            for (int n : { 512, 1, 100, 37, 512 })
            {
                // The buffer was made for 512 samples, so going down to 1 and back up reuses its
                // memory.
                buffer.setSize(numChannels, n, false, false, true);
                buffer.clear();
                buffer.setSample(0, 0, 1.0f);
                // Counting starts after the buffer has been resized and filled, so that only the
                // element's own work is measured.
                AllocationCounter counter;
                e.processBlockLocked(buffer);
                EXPECT_EQ(counter.getCount(), 0) << layout.inputs << "/" << layout.outputs << " block " << n;
            }
        }
}

TEST(MultiFXChainElement, ALayoutChangeAfterPrepareNeedsNoNewBuffers)
{
    GainElement e;
    e.prepareToPlay(48000.0, 128);
    e.setChannels(4, 2);
    e.allocateChannelBuffers();
    // Four inputs still fit the minimum number of slots, so the later layout finds its buffers
    // ready and processing allocates nothing.
    EXPECT_EQ(e.getNumChannelSlots(), MultiFXChainElement::minimumChannelSlots);
    juce::AudioSampleBuffer buffer(4, 128);
    buffer.clear();
    AllocationCounter counter;
    e.processBlockLocked(buffer);
    EXPECT_EQ(counter.getCount(), 0);
}

TEST(MultiFXChainElement, StoredFormAndLoadModes)
{
    TestFactory factory;
    auto made = factory.create(nullptr);
    auto* e = dynamic_cast<GainElement*>(made.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getName(), "Tester");
    e->getDryParameter().setValue(nullptr, {}, true, 0.25);
    setOverSampling(e->getRealtimeOverSampler(), 3, MultiOverSampler::polyphase);

    juce::XmlElement parent("state");
    e->saveToParent(parent, XmlAble::wholeState);
    auto* stored = parent.getChildByName("gainelement");
    ASSERT_NE(stored, nullptr);
    // "typename" carries the factory's name, which canCreate() matches; "type" carries the
    // lower-cased class word, which is also the tag.
    EXPECT_EQ(stored->getStringAttribute("typename"), "Tester");
    EXPECT_EQ(stored->getStringAttribute("type"), "gainelement");
    EXPECT_NE(stored->getChildByName("multioversampler"), nullptr);
    EXPECT_NE(stored->getChildByName("offlinemultioversampler"), nullptr);
    EXPECT_TRUE(factory.canCreate(*stored));

    GainElement other;
    setOverSampling(other.getRealtimeOverSampler(), 1, MultiOverSampler::linearPhase);
    other.loadFromParent(parent, XmlAble::presetMode, nullptr);
    EXPECT_EQ(other.getDryParameter().getValue(), 0.25);
    // Preset mode takes over the dry value but leaves the oversampling alone, so the ratio stays
    // at 1. Loading the whole state then brings the stored 3 stages and the polyphase type.
    EXPECT_EQ(other.getRealtimeOverSampler().getRatioParameter().getValue(), 1.0);
    other.loadFromParent(parent, XmlAble::wholeState, nullptr);
    EXPECT_EQ(other.getRealtimeOverSampler().getRatioParameter().getValue(), 3.0);
    EXPECT_EQ(other.getRealtimeOverSampler().getTypeParameter().getValue(), 0.0);
}

TEST(MultiFXChainElement, ParametersStoredAsPluginParametersAreRead)
{
    struct WithParameter : public GainElement
    {
        WithParameter() { parameters.add(&level); }
        // The parameter list belongs to a base class and outlives level, which it points to, so it
        // is emptied before level is destroyed.
        ~WithParameter() override { parameters.clearQuick(); }
        SimpleParameter level { "level", 0.0, 10.0, 1.0 };
    } e;
    auto xml = juce::parseXML("<s><gainelement><parameters name=\"pluginParameters\">"
                              "<parameter name=\"level\" value=\"4.5\"/></parameters></gainelement></s>");
    ASSERT_NE(xml, nullptr);
    e.loadFromParent(*xml, XmlAble::presetMode, nullptr);
    // 4.5 lies inside the range and differs from the default of 1.0, so it can only come from the
    // XML.
    EXPECT_EQ(e.level.getValue(), 4.5);
}

TEST(MultiFXChainElementFactory, RecognisesItsElementsByTypename)
{
    TestFactory f;
    auto element = [](const char* text) { return juce::parseXML(text); };
    // The returned document is a temporary that lives until the end of the full expression, long
    // enough for canCreate() to read it. The match is case-sensitive, and a missing attribute
    // counts as no match.
    EXPECT_TRUE(f.canCreate(*element("<x typename=\"Tester\"/>")));
    EXPECT_FALSE(f.canCreate(*element("<x typename=\"Other\"/>")));
    EXPECT_FALSE(f.canCreate(*element("<x typename=\"tester\"/>")));
    EXPECT_FALSE(f.canCreate(*element("<x/>")));
    EXPECT_TRUE(f.isAvailable(false));
    EXPECT_FALSE(f.isAvailable(true));
    EXPECT_EQ(f.getIconName(), "fx"); // the icon sheet has no icon "tester"
    EXPECT_EQ(f.getDisplayName(), "Tester");
}

TEST(MultiFXChainElementFactory, IconIsTheLowerCasedNameWhenTheSheetHasIt)
{
    // The name is lower-cased before the lookup, so "HELP" finds "help"; a name the sheet lacks
    // falls back to "fx".
    EXPECT_EQ(TestFactory("Gear").getIconName(), "gear");
    EXPECT_EQ(TestFactory("HELP").getIconName(), "help");
    EXPECT_EQ(TestFactory("Halvork").getIconName(), "fx");
}

TEST(MultiFXChainElementFactory, ManagerIsOneInstanceUntilShutDown)
{
    auto* a = MultiFXChainElemtentManager::getInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(MultiFXChainElemtentManager::getInstance(), a);
    EXPECT_TRUE(a->getFactories().isEmpty());
    delete a; // as DeletedAtShutdown does
    // getInstance() would make a new manager here, so the check uses the call that does not create
    // one. The pointer a is dangling by now and must not be used.
    EXPECT_EQ(MultiFXChainElemtentManager::getInstanceWithoutCreating(), nullptr);
}
