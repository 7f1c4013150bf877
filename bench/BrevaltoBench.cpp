#include "Brevalto.h"

#include <JuceHeader.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

// The whole element (engine and strip) per stereo device sample at 48 kHz in 512-frame blocks, side by
// side with the chain a user would build from JUCE 7 (its oversampler, compressor and a tanh wave shaper,
// in double precision); and the strip's own processing per oversampled frame. HALVORK_BENCH_ITERATIONS
// fixes the iteration count, so that instruction counts (callgrind) of two runs can be told apart from the
// set-up.
namespace
{
constexpr int blockSize = 512;
constexpr double deviceRate = 48000.0;

void fillInput(juce::AudioBuffer<float>& buffer)
{
    for (int i = 0; i < blockSize; ++i)
    {
        buffer.setSample(0, i, (float) (0.5 * std::sin(2.0 * 3.141592653589793 * 997.0 * i / deviceRate)));
        buffer.setSample(1, i, (float) (0.4 * std::sin(2.0 * 3.141592653589793 * 3001.0 * i / deviceRate)));
    }
}

void perItem(benchmark::State& state, int itemsPerIteration)
{
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    state.counters["per_sample"] = benchmark::Counter((double) state.iterations() * itemsPerIteration,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Compressing (-20 dB, 3.3:1), saturation on, the classic voicing: the strip's usual full path.
void ourElement(benchmark::State& state, int stages, int type)
{
    Brevalto strip;
    strip.setChannels(2, 2);
    strip.getThreshold().setValue(nullptr, {}, true, -20.0);
    strip.getRatio().setValue(nullptr, {}, true, 0.7);
    strip.getAttack().setValue(nullptr, {}, true, 0.1);
    strip.getRelease().setValue(nullptr, {}, true, 0.1);
    strip.getRealtimeOverSampler().getTypeParameter().setValue(nullptr, {}, true, (double) type);
    strip.getRealtimeOverSampler().getRatioParameter().setValue(nullptr, {}, true, (double) stages);
    strip.prepareToPlay(deviceRate, blockSize);

    juce::AudioBuffer<float> buffer(2, blockSize);
    for (auto _ : state)
    {
        fillInput(buffer);
        strip.processBlockLocked(buffer);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
        benchmark::ClobberMemory();
    }
    perItem(state, blockSize);
}

// The same job with JUCE 7's processors: up, compressor, tanh shaper, down, in doubles converted from and
// to the float device buffer.
void juceChain(benchmark::State& state, int stages, int type)
{
    using Os = juce::dsp::Oversampling<double>;
    Os os(2, (size_t) stages,
          type == MultiOverSampler::polyphase ? Os::filterHalfBandPolyphaseIIR : Os::filterHalfBandFIREquiripple, true,
          false);
    os.initProcessing(blockSize);
    const juce::dsp::ProcessSpec spec { deviceRate * (double) (1 << stages), (juce::uint32) (blockSize << stages), 2 };
    juce::dsp::Compressor<double> compressor;
    compressor.setThreshold(-20.0);
    compressor.setRatio(3.3);
    compressor.setAttack(10.0);
    compressor.setRelease(100.0);
    compressor.prepare(spec);
    juce::dsp::WaveShaper<double, double (*)(double)> shaper { [](double x) { return std::tanh(x); } };
    shaper.prepare(spec);

    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::AudioBuffer<double> doubles(2, blockSize);
    for (auto _ : state)
    {
        fillInput(buffer);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                doubles.setSample(c, i, (double) buffer.getSample(c, i));
        juce::dsp::AudioBlock<double> block(doubles);
        auto up = os.processSamplesUp(block);
        juce::dsp::ProcessContextReplacing<double> context(up);
        compressor.process(context);
        shaper.process(context);
        os.processSamplesDown(block);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample(c, i, (float) doubles.getSample(c, i));
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
        benchmark::ClobberMemory();
    }
    perItem(state, blockSize);
}

// The strip's processing alone on 512 oversampled frames at 4 x 48 kHz: flat voicing without saturation
// (the lightest path) and the classic voicing with saturation (the usual one).
void stripKernel(benchmark::State& state, bool heavy)
{
    BrevaltoKernel kernel;
    kernel.setRate(4 * deviceRate);
    kernel.setAttack(0.1);
    kernel.setRelease(0.1);
    StereoFrame cells[BrevaltoKernel::numStateCells];
    BrevaltoKernel::clearCells(cells);
    BrevaltoBlockParameters p;
    p.threshold = std::pow(10.0, -20.0 / 20.0);
    p.ratio = 0.7;
    p.ecoMode = ! heavy;
    p.revision = heavy ? BrevaltoKernel::classic : BrevaltoKernel::flat;
    std::vector<StereoFrame> input(blockSize), frames(blockSize);
    for (int i = 0; i < blockSize; ++i)
        input[(size_t) i] = StereoFrame::fromLeftRight(0.5 * std::sin(0.01 * i), 0.4 * std::sin(0.013 * i));
    for (auto _ : state)
    {
        frames = input;
        kernel.process(frames.data(), blockSize, cells, nullptr, 0, p);
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
    perItem(state, blockSize);
}

void apply(benchmark::internal::Benchmark* b)
{
    if (const char* fixed = std::getenv("HALVORK_BENCH_ITERATIONS"))
        b->Iterations(std::atoll(fixed));
    b->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
    for (int type : { (int) MultiOverSampler::polyphase, (int) MultiOverSampler::linearPhase })
    {
        const juce::String kind = type == MultiOverSampler::polyphase ? "IIR" : "FIR";
        for (int stages : { 0, 2, 4, 6 })
        {
            const juce::String x = "x" + juce::String(1 << stages);
            apply(benchmark::RegisterBenchmark(("Strip/" + kind + "/ours/" + x).toRawUTF8(), ourElement, stages, type));
            if (stages <= 4) // JUCE's oversampler offers up to x16
                apply(benchmark::RegisterBenchmark(("Strip/" + kind + "/juce/" + x).toRawUTF8(), juceChain, stages, type));
        }
    }
    apply(benchmark::RegisterBenchmark("StripKernel/light", stripKernel, false));
    apply(benchmark::RegisterBenchmark("StripKernel/full", stripKernel, true));
    return true;
}();
} // namespace
