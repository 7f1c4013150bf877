/*
 * Sends samples that identify their own index and channel through the delay line and checks that
 * each comes out the set number of samples later. run() works in place on its buffer and advances
 * the caller's position, so successive runs on one line form a continuous signal. expectDelayed()
 * needs the index at which its run began.
 */
#include "LatencyDelayLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A distinct, non-zero value for every sample index and channel.
float sampleValue(int channel, long long index) { return (float) (index + 1) + 0.25f * (float) channel; }

// Runs `total` samples of the test signal through the line in blocks of `blockSize` and returns
// what came out, per channel.
std::vector<std::vector<float>> run(LatencyDelayLine& line, int numChannels, int total, int blockSize,
                                    long long& position)
{
    std::vector<std::vector<float>> out((size_t) numChannels);
    juce::AudioSampleBuffer buffer(numChannels, blockSize);
    for (int done = 0; done < total; done += blockSize)
    {
        const int n = std::min(blockSize, total - done);
        // The last block may be shorter: 1000 samples in blocks of 512 end with one of 488. The
        // final argument lets the buffer keep its memory.
        buffer.setSize(numChannels, n, false, false, true);
        for (int ch = 0; ch < numChannels; ++ch)
            for (int k = 0; k < n; ++k)
                buffer.setSample(ch, k, sampleValue(ch, position + k));
        line.process(buffer);
        for (int ch = 0; ch < numChannels; ++ch)
            for (int k = 0; k < n; ++k)
                out[(size_t) ch].push_back(buffer.getSample(ch, k));
        position += n;
    }
    return out;
}

void expectDelayed(const std::vector<float>& out, int channel, long long firstIndex, int delay)
{
    for (size_t k = 0; k < out.size(); ++k)
    {
        const long long source = firstIndex + (long long) k - delay;
        // Samples from before the run must not appear. With firstIndex 250 and delay 5, output 4
        // would come from index 249 and must be 0, while output 5 is sample 250. No test sample is
        // 0, so silence cannot be mistaken for signal.
        const float expected = source < firstIndex ? 0.0f : sampleValue(channel, source);
        ASSERT_EQ(out[k], expected) << "channel " << channel << " sample " << k;
    }
}
} // namespace

TEST(LatencyDelayLine, LengthZeroLeavesTheBufferUntouched)
{
    LatencyDelayLine line;
    long long pos = 0;
    const auto out = run(line, 2, 100, 32, pos);
    expectDelayed(out[0], 0, 0, 0);
    expectDelayed(out[1], 1, 0, 0);
}

TEST(LatencyDelayLine, StereoIsDelayedByTheLengthForAnyBlockSize)
{
    // The sizes lie below, just around and far above the length of 48, so a block may fit inside
    // the delay, equal it or exceed it.
    for (int blockSize : { 1, 7, 47, 48, 49, 512 })
    {
        LatencyDelayLine line;
        line.setLength(48);
        long long pos = 0;
        const auto out = run(line, 2, 1000, blockSize, pos);
        SCOPED_TRACE(blockSize);
        expectDelayed(out[0], 0, 0, 48);
        expectDelayed(out[1], 1, 0, 48);
    }
}

TEST(LatencyDelayLine, FurtherChannelsAreUntouched)
{
    LatencyDelayLine line;
    line.setLength(10);
    long long pos = 0;
    const auto out = run(line, 4, 200, 64, pos);
    expectDelayed(out[1], 1, 0, 10);
    expectDelayed(out[2], 2, 0, 0);
    expectDelayed(out[3], 3, 0, 0);
}

TEST(LatencyDelayLine, OneChannelIsDelayedByTheLengthOnce)
{
    LatencyDelayLine line;
    line.setLength(13);
    long long pos = 0;
    const auto out = run(line, 1, 300, 20, pos);
    // Treating the single channel as both sides of a pair would delay it twice, by 26.
    expectDelayed(out[0], 0, 0, 13);
}

TEST(LatencyDelayLine, ChangingTheLengthWhileRunningRestartsSilent)
{
    LatencyDelayLine line;
    line.setLength(100);
    long long pos = 0;
    run(line, 2, 250, 64, pos); // leaves the indices in the middle of the long ring

    // The same line is shortened twice, set to zero and lengthened again, so each change meets old
    // content that must not be heard.
    for (int newLength : { 5, 3, 0, 7 })
    {
        line.setLength(newLength);
        const long long first = pos;
        const auto out = run(line, 2, 90, 16, pos);
        SCOPED_TRACE(newLength);
        expectDelayed(out[0], 0, first, newLength);
        expectDelayed(out[1], 1, first, newLength);
    }
}
