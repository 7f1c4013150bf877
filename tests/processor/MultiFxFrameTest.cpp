/*
 * Drives MultiFxFrame through its host interface and checks what it does around a product: bypass
 * with and without latency compensation, locking, denormal handling, bus layouts, change messages
 * and allocation. FrameRig joins a frame to a HalvingProduct, and run() sends a ramp through
 * processBlock, so a sample's value tells which input position it came from. Halved values come
 * from the product, plain ones from the bypass, and zeros from a delay line that has not filled
 * yet. The delay line lives on between calls of run(), so tests with several runs pass a start
 * that continues the ramp.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <thread>

#include "support/AllocationCounter.h"
#include "Exp2Tables.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "SimpleParameter.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
// Halves the signal and records what the frame did around it.
struct HalvingProduct : Product
{
    explicit HalvingProduct(MultiFxFrame& f) : Product(nullptr, "halving"), frame(f) {}
    juce::String getName() override { return "halving"; }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
    void processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer&) override
    {
        ++calls;
        // The control register belongs to the running thread, so it has to be read here, in the
        // middle of the frame's call.
        csrInside = _mm_getcsr();
        // A re-entrant lock such as juce::CriticalSection lets its owner in again, so only a
        // second thread can show that it is held. It must use tryEnter: a blocking enter would
        // wait for this thread, which itself waits in join().
        std::thread other([&] {
            otherThreadGotLock = frame.getLock().tryEnter();
            if (otherThreadGotLock)
                frame.getLock().exit();
        });
        other.join();
        // Halving is exact in binary floating point, which lets the tests compare with == instead
        // of a tolerance.
        buffer.applyGain(0.5f);
    }

    MultiFxFrame& frame;
    int calls = 0;
    unsigned int csrInside = 0;
    // Starts as true, the failing value, so the lock test cannot pass if processBlock was never
    // called.
    bool otherThreadGotLock = true;
};

// Kept apart from the gtest fixture so that a test can also build fresh rigs in a loop.
struct FrameRig
{
    static constexpr int block = 64;

    FrameRig()
    {
        product = new HalvingProduct(frame);
        frame.setProduct(product);
        // Sets the rate and block size that the processor's getters report; prepareToPlay alone
        // does not store them.
        frame.setRateAndBufferSizeDetails(48000.0, block);
        frame.prepareToPlay(48000.0, block);
    }

    // Runs `blocks` blocks of a ramp starting at `start` through the frame; answers the output of channel 0
    // and checks that channel 1 matches it.
    std::vector<float> run(int blocks, int start = 0)
    {
        std::vector<float> out;
        juce::MidiBuffer midi;
        for (int b = 0; b < blocks; ++b)
        {
            juce::AudioSampleBuffer buffer(2, block);
            // The ramp runs on across blocks: with start 128, sample 3 of the first block is
            // input(131), which is 132.
            for (int i = 0; i < block; ++i)
                for (int ch = 0; ch < 2; ++ch)
                    buffer.setSample(ch, i, input(start + b * block + i));
            frame.processBlock(buffer, midi);
            for (int i = 0; i < block; ++i)
            {
                EXPECT_EQ(buffer.getSample(0, i), buffer.getSample(1, i));
                out.push_back(buffer.getSample(0, i));
            }
        }
        return out;
    }

    // Starts at 1, so no input sample is 0 and a zero in the output can only come from an unfilled
    // delay line. Whole numbers this small are exact as floats.
    static float input(int n) { return (float) (n + 1); }

    MultiFxFrame frame;
    HalvingProduct* product = nullptr;
};

struct FrameFixture : ::testing::Test, FrameRig
{
};
}

// The frame's constructor fills the exponential tables (once per process).
TEST(FrameStart, ConstructorFillsTheExp2Tables)
{
    // An earlier test in the same process may have filled the tables already. Clearing the flag
    // and spoiling one entry of each table makes a new fill visible.
    Exp2Tables::filled = false;
    Exp2Tables::up[12000] = 0.0f;
    Exp2Tables::down[12000] = 0.0f;
    {
        // The frame is gone before the checks, so the tables must outlive the frame that filled
        // them.
        MultiFxFrame frame;
    }
    EXPECT_TRUE(Exp2Tables::filled);
    EXPECT_FLOAT_EQ(Exp2Tables::up[12000], 2.0f);
    EXPECT_FLOAT_EQ(Exp2Tables::down[12000], 0.5f);
}

TEST(FrameBuses, StereoMainInputDisabledSideChainAndStereoOutput)
{
    MultiFxFrame frame;
    ASSERT_EQ(frame.getBusCount(true), 2);
    ASSERT_EQ(frame.getBusCount(false), 1);
    EXPECT_EQ(frame.getBus(true, 0)->getName(), "input1");
    EXPECT_EQ(frame.getBus(true, 1)->getName(), "input2");
    EXPECT_EQ(frame.getBus(false, 0)->getName(), "output1");
    EXPECT_TRUE(frame.getBus(true, 0)->isEnabled());
    EXPECT_FALSE(frame.getBus(true, 1)->isEnabled());
    EXPECT_EQ(frame.getBus(true, 1)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    // Two, not four: the disabled side chain adds no channels to the total.
    EXPECT_EQ(frame.getTotalNumInputChannels(), 2);
    EXPECT_EQ(frame.getTotalNumOutputChannels(), 2);
}

TEST(FrameBuses, LayoutsAcceptedByTheirMainBuses)
{
    MultiFxFrame frame;
    using Set = juce::AudioChannelSet;
    // The rows fit one rule: the output is mono or stereo and the main input has at least as many
    // channels. Quadraphonic to stereo passes and mono to stereo fails, while the side chain may
    // be off, mono or stereo.
    struct Case { Set in, sideChain, out; bool supported; };
    const Case cases[] = {
        { Set::stereo(), Set::disabled(), Set::stereo(), true },
        { Set::stereo(), Set::stereo(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), Set::stereo(), true },
        { Set::mono(), Set::disabled(), Set::mono(), true },
        { Set::stereo(), Set::disabled(), Set::mono(), true },
        { Set::quadraphonic(), Set::disabled(), Set::stereo(), true },
        { Set::mono(), Set::disabled(), Set::stereo(), false },
        { Set::disabled(), Set::disabled(), Set::stereo(), false },
        { Set::stereo(), Set::disabled(), Set::disabled(), false },
        { Set::stereo(), Set::disabled(), Set::quadraphonic(), false },
    };
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        // Position in the array decides the role: input bus 0 is the main input, input bus 1 the
        // side chain.
        layout.inputBuses.add(c.in);
        layout.inputBuses.add(c.sideChain);
        layout.outputBuses.add(c.out);
        EXPECT_EQ(frame.isBusesLayoutSupported(layout), c.supported)
            << c.in.size() << " in, " << c.sideChain.size() << " side chain, " << c.out.size() << " out";
    }
}

TEST_F(FrameFixture, PowerOnGivesTheProductsOutput)
{
    const auto out = run(2);
    for (size_t n = 0; n < out.size(); ++n)
        ASSERT_EQ(out[n], 0.5f * input((int) n));
    EXPECT_EQ(product->calls, 2);
}

TEST_F(FrameFixture, BypassWithoutCompensationPassesTheBlockUnchangedAndSkipsTheProduct)
{
    // The latency is not zero on purpose: only then does an undelayed output show that
    // compensation is really off.
    frame.setLatency(10);
    frame.compensate.setValue(nullptr, {}, true, 0.0);
    frame.setBypassed(true);
    const auto out = run(3);
    for (size_t n = 0; n < out.size(); ++n)
        ASSERT_EQ(out[n], input((int) n));
    EXPECT_EQ(product->calls, 0);
}

TEST_F(FrameFixture, BypassWithCompensationDelaysTheInputByTheLatencyWhileTheProductRuns)
{
    for (int latency : { 0, 1, 10, 64, 100 })
    {
        // Each latency needs a new rig, because the delay line and the call count would carry
        // over. 64 is exactly one block and 100 is longer than one: there outputs 0 to 99 are
        // zero, output 100 is input(0) and output 255 is input(155).
        FrameRig f;
        f.frame.setLatency(latency);
        f.frame.setBypassed(true);
        const auto out = f.run(4);
        for (size_t n = 0; n < out.size(); ++n)
            ASSERT_EQ(out[n], (int) n < latency ? 0.0f : input((int) n - latency)) << "latency " << latency;
        EXPECT_EQ(f.product->calls, 4);
    }
}

TEST_F(FrameFixture, TheDelayLineRunsWhilePoweredSoABypassContinuesSeamlessly)
{
    frame.setLatency(10);
    // The powered output is dropped; the run only serves to put ramp positions 0 to 127 into the
    // delay line.
    run(2);
    frame.setBypassed(true);
    const auto out = run(1, 2 * block);
    // The first bypassed sample is input(118), from the last powered block. A line that only
    // started at the switch would give zeros here.
    for (int i = 0; i < block; ++i)
        ASSERT_EQ(out[(size_t) i], input(2 * block + i - 10));
}

TEST_F(FrameFixture, SwitchingCompensationOffAndOnKeepsTheDelayLineContent)
{
    frame.setLatency(10);
    run(1);
    frame.compensate.setValue(nullptr, {}, true, 0.0);
    // Ramp positions 64 to 127 pass while compensation is off and must not enter the delay line.
    run(1, block);
    frame.compensate.setValue(nullptr, {}, true, 1.0);
    frame.setBypassed(true);
    const auto out = run(1, 2 * block);
    // The first ten samples are the end of the first block, held since compensation stopped.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(out[(size_t) i], input(block - 10 + i));
    // Sample 10 is input(128), the start of the third block, so nothing of the middle block ever
    // comes out.
    for (int i = 10; i < block; ++i)
        ASSERT_EQ(out[(size_t) i], input(2 * block + i - 10));
}

TEST_F(FrameFixture, AnUnchangedLatencyLeavesHostAndDelayLineAlone)
{
    frame.setLatency(10);
    EXPECT_EQ(frame.getLatencySamples(), 10);
    run(1);
    // Setting the same value again must not clear the line: the first bypassed sample is still
    // input(54), from the block before.
    frame.setLatency(10);
    frame.setBypassed(true);
    const auto out = run(1, block);
    for (int i = 0; i < block; ++i)
        ASSERT_EQ(out[(size_t) i], input(block + i - 10));
    frame.setLatency(20);
    EXPECT_EQ(frame.getLatency(), 20);
    EXPECT_EQ(frame.getLatencySamples(), 20);
}

TEST_F(FrameFixture, ProductRunsUnderTheLockWithDenormalsFlushedAndTheControlWordRestored)
{
    const unsigned int before = _mm_getcsr();
    run(1);
    // 0x8000 is flush-to-zero and 0x0040 denormals-are-zero; both bits must be set.
    EXPECT_EQ(product->csrInside & 0x8040u, 0x8040u);
    EXPECT_EQ(_mm_getcsr(), before);
    EXPECT_FALSE(product->otherThreadGotLock);
    EXPECT_TRUE(frame.getLock().tryEnter());
    frame.getLock().exit();
}

TEST_F(FrameFixture, BypassFlagFollowsPowerAndSendsAChangeMessage)
{
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;
    juce::ChangeBroadcaster& broadcaster = frame;
    broadcaster.addChangeListener(&counter);
    EXPECT_FALSE(frame.isBypassed());
    frame.setBypassed(true);
    EXPECT_TRUE(frame.isBypassed());
    EXPECT_EQ(frame.power.getValue(), 0.0);
    // Change messages are asynchronous, and no message loop runs here, so the test delivers them
    // by hand before counting.
    broadcaster.dispatchPendingMessages();
    EXPECT_EQ(counter.count, 1);
    // Repeating the current state sends nothing, so the count stays at 1.
    frame.setBypassed(true);
    broadcaster.dispatchPendingMessages();
    EXPECT_EQ(counter.count, 1);
    frame.setAboutRequested(false);
    broadcaster.dispatchPendingMessages();
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(frame.isAboutRequested());
    frame.setAboutRequested(true);
    EXPECT_TRUE(frame.isAboutRequested());
    // The frame outlives this local listener, and the last about request was never dispatched, so
    // the listener has to leave before it is destroyed.
    broadcaster.removeChangeListener(&counter);
}

TEST(FrameConstruction, SwitchesHistoryAndEditorSize)
{
    MultiFxFrame frame;
    EXPECT_TRUE(frame.isConstructed());
    EXPECT_TRUE(frame.power.isOn());
    EXPECT_FALSE(frame.showHelp.isOn());
    EXPECT_TRUE(frame.compensate.isOn());
    EXPECT_EQ(frame.power.getIconName(), "power");
    EXPECT_EQ(frame.showHelp.getIconName(), "help");
    EXPECT_EQ(frame.compensate.getLabel(), "compensate latency on bypass");
    EXPECT_EQ(frame.guiWidth, 900);
    EXPECT_EQ(frame.guiHeight, 556);
    EXPECT_FALSE(frame.fullscreen);
    ASSERT_NE(frame.getHistory(), nullptr);
    EXPECT_FALSE(frame.getHistory()->canUndo());
    EXPECT_EQ(frame.getNumPrograms(), 1);
    EXPECT_EQ(frame.getPluginParameters().getName(), "pluginParameters");
}

TEST(PluginEntry, CreatesTheFrameWithItsProduct)
{
    std::unique_ptr<juce::AudioProcessor> processor(createPluginFilter());
    auto* frame = dynamic_cast<MultiFxFrame*>(processor.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getMultiFxProduct(), nullptr);
    EXPECT_EQ(frame->getProduct(), frame->getMultiFxProduct());
    EXPECT_EQ(frame->getName(), "Halvork");
    EXPECT_EQ(frame->getProgramName(0), "Halvork");
    EXPECT_TRUE(frame->hasEditor());
}

TEST(FrameAudioThread, ProcessingAllocatesNothingAfterPrepare)
{
    struct GainProduct : Product
    {
        GainProduct() : Product(nullptr, "gain") {}
        juce::String getName() override { return "gain"; }
        void prepareToPlay(double, int) override {}
        void releaseResources() override {}
        void processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer&) override { buffer.applyGain(0.25f); }
    };
    MultiFxFrame frame;
    frame.setProduct(new GainProduct());
    // Set before prepareToPlay, so that any buffer growth for the latency happens outside the
    // counted calls.
    frame.setLatency(300);
    frame.prepareToPlay(44100.0, 512);
    juce::AudioSampleBuffer buffer(2, 512);
    juce::MidiBuffer midi;
    for (bool power : { true, false })
        for (bool compensate : { true, false })
        {
            frame.power.setValue(nullptr, {}, true, power ? 1.0 : 0.0);
            frame.compensate.setValue(nullptr, {}, true, compensate ? 1.0 : 0.0);
            // Blocks both shorter and longer than the latency of 300, none above the prepared 512.
            for (int size : { 512, 1, 17, 511, 256 })
            {
                // The last argument keeps the existing memory when the new size fits, as it does
                // for these sizes.
                buffer.setSize(2, size, false, false, true);
                buffer.clear();
                // A cleared buffer is flagged as silent and applyGain would skip it; writing one
                // sample removes the flag.
                buffer.setSample(0, 0, 1.0f);
                // Created last, so that only processBlock lies between its start and the reading
                // of the count.
                AllocationCounter counter;
                frame.processBlock(buffer, midi);
                EXPECT_EQ(counter.getCount(), 0) << "power " << power << ", compensate " << compensate
                                                 << ", block " << size;
            }
        }
}
