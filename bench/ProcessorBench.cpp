/*
 * Times processBlock() alone on the processor that createPluginFilter() returns, with preparation
 * before the loop and release after it.
 */
#include <JuceHeader.h>
#include <benchmark/benchmark.h>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

// The whole processor as the shell drives it: stereo, 512-frame blocks at 48 kHz.
static void BM_ProcessorBlock(benchmark::State& state)
{
    std::unique_ptr<juce::AudioProcessor> p(createPluginFilter());
    const int block = 512;
    p->setRateAndBufferSizeDetails(48000.0, block);
    p->prepareToPlay(48000.0, block);
    juce::AudioBuffer<float> buffer(4, block);
    juce::MidiBuffer midi;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < block; ++i)
            buffer.setSample(ch, i, 0.5f * std::sin(0.01f * (float) i));
    // The buffer is filled once, so each call takes as input whatever the call before left in it.
    for (auto _ : state)
    {
        p->processBlock(buffer, midi);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    state.SetItemsProcessed(state.iterations() * block);
    p->releaseResources();
}
BENCHMARK(BM_ProcessorBlock);
