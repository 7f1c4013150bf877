/*
 * Feeds audio blocks to a processor and keeps totals of what comes out. processBlock handles one
 * block on the caller's thread, while start launches a thread that runs the loop in run until stop
 * sets stopRequested and joins. Both ways go through processLocked, which holds the callback lock
 * and leaves a suspended processor alone. The loop's totals are atomics, so another thread may
 * read them or wait on them while blocks are running.
 */
#include "ProcessorPlayer.h"

#include "AllocationCounter.h"

#include <chrono>
#include <cmath>
#include <random>

ProcessorPlayer::ProcessorPlayer(juce::AudioProcessor& p) : processor(p) {}

ProcessorPlayer::~ProcessorPlayer()
{
    stop();
}

bool ProcessorPlayer::processBlock(juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    long long allocated = 0;
    return processLocked(buffer, midi, allocated);
}

bool ProcessorPlayer::processLocked(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, long long& allocated)
{
    const juce::ScopedLock sl(processor.getCallbackLock());
    if (processor.isSuspended())
    {
        buffer.clear();
        return false;
    }
    // Created after the lock is taken and read straight after the call, so the count covers the
    // processing call alone.
    const AllocationCounter counter;
    processor.processBlock(buffer, midi);
    allocated = counter.getCount();
    return true;
}

void ProcessorPlayer::start(const Options& options)
{
    // Assigning to a std::thread that is still joinable would end the process, so an earlier run
    // is joined first.
    stop();
    stopRequested = false;
    blocksProcessed = blocksSkipped = nonFinite = outOfBounds = allocations = 0;
    thread = std::thread([this, options] { run(options); });
}

void ProcessorPlayer::stop()
{
    stopRequested = true;
    if (thread.joinable())
        thread.join();
}

bool ProcessorPlayer::waitForMoreBlocks(long long count)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    // Skipped blocks count too, so the wait also ends while the processor stays suspended.
    const long long target = blocksProcessed.load() + blocksSkipped.load() + count;
    while (blocksProcessed.load() + blocksSkipped.load() < target)
    {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ProcessorPlayer::run(Options options)
{
    std::mt19937 rng(options.seed);
    const int channels = juce::jmax(processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
    // Allocated at the largest size, so the setSize calls below can shrink it without
    // reallocating.
    juce::AudioBuffer<float> buffer(channels, options.maxBlock);
    juce::MidiBuffer midi;
    long long handled = 0;

    while (! stopRequested.load())
    {
        const int span = options.maxBlock - options.minBlock + 1;
        // With 1 and 512 the span is 512, the remainder 0 to 511, and n 1 to 512.
        const int n = options.minBlock + (int) (rng() % (std::uint32_t) span);
        buffer.setSize(channels, n, false, false, true);
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < n; ++i)
                buffer.setSample(ch, i, options.amplitude * ((float) (rng() % 2001u) / 1000.0f - 1.0f));

        long long allocated = 0;
        const bool ran = processLocked(buffer, midi, allocated);

        if (ran && handled >= options.warmUpBlocks)
            allocations += allocated;
        long long bad = 0, loud = 0;
        for (int ch = 0; ch < processor.getTotalNumOutputChannels(); ++ch)
            for (int i = 0; i < n; ++i)
            {
                const float v = buffer.getSample(ch, i);
                if (! std::isfinite(v))
                    ++bad;
                else if (std::abs(v) > options.outputBound)
                    ++loud;
            }
        // The block itself is counted last, so a caller released by waitForMoreBlocks already sees
        // its samples and allocations in the totals.
        nonFinite += bad;
        outOfBounds += loud;
        ++handled;
        (ran ? blocksProcessed : blocksSkipped) += 1;
    }
}
