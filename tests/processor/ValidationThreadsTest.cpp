/*
 * Plays a processor through ProcessorPlayer while parameters, settings, state or the real-time
 * flag change on other threads, then checks what the player counted. Each test prepares the
 * processor, starts the player and waits for eight blocks, so that the changes meet audio already
 * running. The player is stopped before its counters and the processor's final values are
 * compared. Helper threads capture the test's locals by reference and therefore must be joined
 * before the test body can return.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "support/ProcessorPlayer.h"
#include "support/ValidationRig.h"

using namespace ValidationRig;

// The processor on a real audio thread while hosts and the interface change it from other threads. Counts,
// not clocks, decide how long each part runs.

namespace
{
// The largest block equals the 512 that every test passes to prepare, so change both together.
ProcessorPlayer::Options playerOptions(std::uint32_t seed)
{
    ProcessorPlayer::Options o;
    o.seed = seed;
    o.minBlock = 1;
    o.maxBlock = 512;
    return o;
}

// Call it after stop(). The last check keeps the others from passing emptily: with no blocks
// processed, the three zero counts would hold anyway.
void expectCleanPlay(const ProcessorPlayer& player)
{
    EXPECT_EQ(player.getNonFiniteSamples(), 0);
    EXPECT_EQ(player.getOutOfBoundSamples(), 0);
    EXPECT_EQ(player.getAllocations(), 0);
    EXPECT_GT(player.getBlocksProcessed(), 0);
}
} // namespace

TEST(ValidationThreads, HostParametersFromAnotherThreadWhileProcessing)
{
    const auto seed = seedFor("ValidationThreads.HostParametersFromAnotherThreadWhileProcessing");
    auto processor = createProcessor();
    // With an empty list the loops below would change and read nothing.
    ASSERT_FALSE(processor->getParameters().isEmpty());
    prepare(*processor, 48000.0, 512);
    ProcessorPlayer player(*processor);
    player.start(playerOptions(seed));
    ASSERT_TRUE(player.waitForMoreBlocks(8));

    std::atomic<long long> textLength { 0 };
    std::thread host([&] {
        // The offset gives the edits a different seed from the one handed to the player.
        std::mt19937 rng(seed + 1);
        for (int i = 0; i < 3000; ++i)
        {
            randomiseHostParameters(*processor, rng);
            // Hosts read values and texts from their own threads too.
            for (auto* p : processor->getParameters())
                textLength += p->getText(p->getValue(), 64).length();
            // Pauses at 0, 100, up to 2900, so 30 waits of two blocks spread the 3000 rounds over
            // the playing audio instead of letting them finish within a block or two.
            if (i % 100 == 0)
                player.waitForMoreBlocks(2);
        }
    });
    // Joined before the next ASSERT, which returns on failure: destroying a joinable std::thread
    // ends the whole program.
    host.join();
    ASSERT_TRUE(player.waitForMoreBlocks(16));
    player.stop();
    expectCleanPlay(player);
    EXPECT_GT(textLength.load(), 0);
}

TEST(ValidationThreads, InterfaceEditsUnderTheLockWhileProcessing)
{
    const auto seed = seedFor("ValidationThreads.InterfaceEditsUnderTheLockWhileProcessing");
    auto processor = createProcessor();
    prepare(*processor, 48000.0, 512);
    auto* frame = asFrame(*processor);
    auto* element = findElement(*processor);
    ASSERT_NE(element, nullptr);

    ProcessorPlayer player(*processor);
    player.start(playerOptions(seed));
    ASSERT_TRUE(player.waitForMoreBlocks(8));
    // Meanwhile a host switches between real-time and offline rendering from its own thread; offline has
    // settings of its own.
    {
        auto& offline = element->getOfflineOverSampler();
        const juce::ScopedLock sl(frame->getLock());
        offline.getSyncParameter().setValue(nullptr, {}, true, 0.0);
        offline.getRatioParameter().setValue(nullptr, {}, true, 3.0);
    }
    std::atomic<bool> editsDone { false };
    std::thread host([&] {
        for (int i = 0; ! editsDone.load(); ++i)
        {
            // Even rounds select offline and odd ones real-time, with a wait for one block between
            // switches.
            processor->setNonRealtime(i % 2 == 0);
            player.waitForMoreBlocks(1);
        }
        // The loop can end on either parity, so this fixes the mode before the latencies are
        // compared.
        processor->setNonRealtime(false);
    });
    std::mt19937 rng(seed + 1);
    auto& rt = element->getRealtimeOverSampler();
    // The interface edits on the message thread under the processing lock, as its controls do.
    for (int i = 0; i < 200; ++i)
    {
        {
            // All five values change under one hold of the lock, and the scope ends before the
            // wait below, since holding the lock there could hold up the very blocks being waited
            // for.
            const juce::ScopedLock sl(frame->getLock());
            // The ratio takes whole values from 0 to 4, for example a draw of 13 gives 3; the
            // other four settings take 0 or 1.
            rt.getRatioParameter().setValue(nullptr, {}, true, (double) (rng() % 5));
            rt.getTypeParameter().setValue(nullptr, {}, true, (double) (rng() % 2));
            element->getMonoParameter().setValue(nullptr, {}, true, (double) (rng() % 2));
            frame->power.setValue(nullptr, {}, true, (double) (rng() % 2));
            frame->compensate.setValue(nullptr, {}, true, (double) (rng() % 2));
        }
        // EXPECT rather than ASSERT, because an early return here would leave the host thread
        // running and unjoined.
        EXPECT_TRUE(player.waitForMoreBlocks(2));
    }
    // The flag has to be set before the join, as it is the only thing that ends the host's loop.
    editsDone = true;
    host.join();
    player.stop();
    expectCleanPlay(player);
    EXPECT_EQ(processor->getLatencySamples(), element->getLatencySamples());
}

TEST(ValidationThreads, StateSetWhileProcessing)
{
    const auto seed = seedFor("ValidationThreads.StateSetWhileProcessing");
    std::mt19937 rng(seed);
    juce::MemoryBlock states[2];
    std::vector<float> values[2];
    std::vector<double> settings[2];
    for (int k = 0; k < 2; ++k)
    {
        auto source = createProcessor();
        randomiseHostParameters(*source, rng);
        randomiseStoredSettings(*source, rng);
        // State, parameter values and settings are taken from the same source after both
        // randomisations, so the last two describe exactly what the state should restore.
        states[k] = getState(*source);
        values[k] = hostParameterValues(*source);
        settings[k] = storedSettings(*source);
    }
    ASSERT_GT(states[0].getSize(), 8u);

    auto processor = createProcessor();
    prepare(*processor, 48000.0, 512);
    ProcessorPlayer player(*processor);
    player.start(playerOptions(seed));
    ASSERT_TRUE(player.waitForMoreBlocks(8));
    for (int i = 0; i < 60; ++i)
    {
        // The 60 rounds alternate the two states and end with i = 59, which picks states[1]; that
        // is why the final checks use index 1. An odd number of rounds would need index 0.
        const auto& s = states[i % 2];
        processor->setStateInformation(s.getData(), (int) s.getSize());
        juce::MemoryBlock copy;
        processor->getStateInformation(copy);
        // ASSERT is usable inside this loop because the test has no std::thread of its own to
        // join.
        ASSERT_TRUE(player.waitForMoreBlocks(2));
    }
    player.stop();
    expectCleanPlay(player);
    EXPECT_FALSE(processor->isSuspended());
    EXPECT_EQ(hostParameterValues(*processor), values[1]);
    EXPECT_EQ(storedSettings(*processor), settings[1]);
    EXPECT_EQ(processor->getLatencySamples(), findElement(*processor)->getLatencySamples());
}

// Hosts save the state from a thread of their own while the audio runs and host automation moves the
// parameters.
TEST(ValidationThreads, StateSavedFromAnotherThreadWhileProcessing)
{
    const auto seed = seedFor("ValidationThreads.StateSavedFromAnotherThreadWhileProcessing");
    auto processor = createProcessor();
    prepare(*processor, 48000.0, 512);
    ProcessorPlayer player(*processor);
    player.start(playerOptions(seed));
    ASSERT_TRUE(player.waitForMoreBlocks(8));

    std::atomic<bool> done { false };
    std::atomic<long long> saved { 0 };
    std::thread host([&] {
        while (! done.load())
        {
            juce::MemoryBlock block;
            processor->getStateInformation(block);
            // Counts only blocks longer than eight bytes, the size of the header in JUCE's binary
            // XML form, so a save without content does not count.
            saved += block.getSize() > 8 ? 1 : 0;
        }
    });
    std::mt19937 rng(seed + 1);
    for (int i = 0; i < 300; ++i)
    {
        randomiseHostParameters(*processor, rng);
        EXPECT_TRUE(player.waitForMoreBlocks(1));
    }
    done = true;
    host.join();
    player.stop();
    expectCleanPlay(player);
    EXPECT_GT(saved.load(), 0);
}
