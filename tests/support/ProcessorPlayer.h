#pragma once

#include <JuceHeader.h>

#include <atomic>
#include <cstdint>
#include <thread>

// Drives a processor the way JUCE's processor player does: each block runs under the processor's callback
// lock, and a block that arrives while processing is suspended is cleared instead of processed. Blocks run
// on the calling thread (processBlock) or on the player's own audio thread (start/stop), which feeds blocks
// of random sizes and contents and checks every output sample.
class ProcessorPlayer
{
public:
    struct Options
    {
        std::uint32_t seed = 1;
        int minBlock = 1;
        int maxBlock = 512;
        float amplitude = 0.5f;
        // Output samples beyond this magnitude count as out of bounds.
        float outputBound = 1000.0f;
        // Blocks processed before allocations are counted.
        int warmUpBlocks = 8;
    };

    explicit ProcessorPlayer(juce::AudioProcessor& processorToPlay);
    ~ProcessorPlayer();

    // One block on the calling thread; answers whether the processor ran.
    bool processBlock(juce::AudioBuffer<float>& buffer);

    // Starts the audio thread (the processor must be prepared for maxBlock).
    void start(const Options& options);
    void stop();
    // Waits until the audio thread has handled (processed or skipped) this many more blocks; false if it never
    // does within a generous bound (a hang, not a timing check).
    bool waitForMoreBlocks(long long count);

    long long getBlocksProcessed() const { return blocksProcessed.load(); }
    long long getBlocksSkipped() const { return blocksSkipped.load(); }
    long long getNonFiniteSamples() const { return nonFinite.load(); }
    long long getOutOfBoundSamples() const { return outOfBounds.load(); }
    // Heap allocations made inside the processing calls after the warm-up blocks.
    long long getAllocations() const { return allocations.load(); }

private:
    void run(Options options);
    bool processLocked(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, long long& allocated);

    juce::AudioProcessor& processor;
    std::thread thread;
    std::atomic<bool> stopRequested { false };
    std::atomic<long long> blocksProcessed { 0 }, blocksSkipped { 0 }, nonFinite { 0 }, outOfBounds { 0 },
        allocations { 0 };
};
