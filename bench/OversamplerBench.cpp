/*
 * Times a stereo block going up to the oversampled rate and straight back down, through two
 * implementations given the same signals and stage counts. The initialiser at the end registers
 * the cases during static initialisation. Each registered function builds its oversampler and test
 * signals ahead of the timed loop, so only the refill of the input and the two conversions are
 * timed. Both sides refill in every iteration, because the way down overwrites the buffer that the
 * way up reads.
 */
#include "MultiOverSamplerRenderer.h"

#include <JuceHeader.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

// Up- plus downsampling of one stereo pair, 512-frame blocks at 48 kHz: ours and JUCE's oversampler
// side by side. Every figure is per stereo device sample. HALVORK_BENCH_ITERATIONS fixes the iteration
// count, so that instruction counts (callgrind) of two runs can be told apart from the set-up.
namespace
{
constexpr int blockSize = 512;
constexpr double deviceRate = 48000.0;

std::vector<double> testSignal(double frequency)
{
    std::vector<double> x(blockSize);
    for (int i = 0; i < blockSize; ++i)
        x[(size_t) i] = 0.5 * std::sin(2.0 * 3.141592653589793 * frequency * i / deviceRate);
    return x;
}

// The inverted rate gives seconds per frame rather than frames per second: 1000 iterations in 10
// ms are 512000 frames, so about 19.5 ns each.
void setCounters(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * blockSize);
    state.counters["per_sample"] = benchmark::Counter((double) state.iterations() * blockSize,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void oursUpDown(benchmark::State& state, int stages, int type)
{
    MultiOverSampler os(48);
    MultiOverSampler::Renderer renderer(&os);
    renderer.prepare(blockSize);
    os.getRatioParameter().setValue(nullptr, {}, true, stages);
    os.getTypeParameter().setValue(nullptr, {}, true, type);
    os.setSampleRate(deviceRate);

    StereoFrameBuffer in(blockSize), over;
    // The factor is read after ratio, type and sample rate are set, so the reservation fits the
    // configuration being timed.
    over.reserve(blockSize * renderer.getFactor());
    const auto left = testSignal(997.0), right = testSignal(3001.0);
    for (auto _ : state)
    {
        in.setSize(blockSize);
        for (int i = 0; i < blockSize; ++i)
            in[i] = StereoFrame::fromLeftRight(left[(size_t) i], right[(size_t) i]);
        renderer.upsample(in, over);
        renderer.downsample(over, in);
        // Makes the result count as used and its writes as visible, so the optimiser cannot drop
        // the work.
        benchmark::DoNotOptimize(in.getData());
        benchmark::ClobberMemory();
    }
    setCounters(state);
}

void juceUpDown(benchmark::State& state, int stages, bool iir)
{
    using Os = juce::dsp::Oversampling<double>;
    // The last two arguments ask for the maximum quality filters and leave the latency unrounded.
    Os os(2, (size_t) stages, iir ? Os::filterHalfBandPolyphaseIIR : Os::filterHalfBandFIREquiripple, true, false);
    os.initProcessing(blockSize);
    juce::AudioBuffer<double> buffer(2, blockSize);
    const auto left = testSignal(997.0), right = testSignal(3001.0);
    for (auto _ : state)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            buffer.setSample(0, i, left[(size_t) i]);
            buffer.setSample(1, i, right[(size_t) i]);
        }
        juce::dsp::AudioBlock<double> block(buffer);
        auto up = os.processSamplesUp(block);
        benchmark::DoNotOptimize(up.getChannelPointer(0));
        os.processSamplesDown(block);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
        benchmark::ClobberMemory();
    }
    setCounters(state);
}

void apply(benchmark::internal::Benchmark* b)
{
    // Without the variable the library picks the iteration count itself.
    if (const char* fixed = std::getenv("HALVORK_BENCH_ITERATIONS"))
        b->Iterations(std::atoll(fixed));
    b->Unit(benchmark::kMicrosecond);
}

// The value is of no interest; initialising it runs the registrations. Stages 1 to 6 become x2 to
// x64.
const bool registered = [] {
    for (int stages = 1; stages <= 6; ++stages)
    {
        const juce::String x = "x" + juce::String(1 << stages);
        apply(benchmark::RegisterBenchmark(("Oversampler/IIR/ours/" + x).toRawUTF8(), oursUpDown, stages,
                                           (int) MultiOverSampler::polyphase));
        if (stages <= 4) // JUCE's oversampler offers up to x16
            apply(benchmark::RegisterBenchmark(("Oversampler/IIR/juce/" + x).toRawUTF8(), juceUpDown, stages, true));
        apply(benchmark::RegisterBenchmark(("Oversampler/FIR/ours/" + x).toRawUTF8(), oursUpDown, stages,
                                           (int) MultiOverSampler::linearPhase));
        if (stages <= 4)
            apply(benchmark::RegisterBenchmark(("Oversampler/FIR/juce/" + x).toRawUTF8(), juceUpDown, stages, false));
    }
    return true;
}();
} // namespace
