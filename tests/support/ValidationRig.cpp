/*
 * Drives the plug-in's processor for tests, from its creation through its settings to playing
 * signals. Lookups go from the processor to its frame, product and element, and findElement
 * answers null where a link is absent. applySettings ends in prepare, so it comes before
 * playSignal, which does no preparation itself. Random values come from the caller's generator, so
 * the same seed and the same order of calls give the same values.
 */
#include "ValidationRig.h"

#include "HostParameter.h"
#include "MultiFXChainElement.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "ProcessorPlayer.h"
#include "AllocationCounter.h"

#include <cstdio>
#include <cstdlib>

// JUCE's plug-in entry function, which the plug-in's own code defines. The caller owns the
// processor it returns, so createProcessor wraps it in a unique_ptr at once.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
void setUnderFrameLock(juce::AudioProcessor& processor, Parameter& parameter, double value)
{
    // The lock is taken anew for each value, so several settings made in a row are not one atomic
    // change.
    auto* frame = ValidationRig::asFrame(processor);
    const juce::ScopedLock sl(frame->getLock());
    parameter.setValue(nullptr, {}, true, value);
}
} // namespace

namespace ValidationRig
{
// Settings::layout indexes this table and describe() prints from it, so reordering the entries
// changes what a stored index means. Index 1 is the one entry with side-chain channels.
const Layout layouts[4] = { { 2, 0, 2 }, { 2, 2, 2 }, { 1, 0, 1 }, { 2, 0, 1 } };

std::uint32_t seedFor(const char* testName)
{
    std::uint32_t base = 20261231u;
    if (const char* env = std::getenv("HALVORK_VALIDATION_SEED"))
        base = (std::uint32_t) std::strtoul(env, nullptr, 10);
    // Mixes in one byte at a time, by xor and then a multiplication that wraps modulo 2^32. Equal
    // names give equal hashes, and tests that share a base seed normally still get different
    // random streams.
    std::uint32_t h = 2166136261u;
    for (const char* c = testName; *c != 0; ++c)
        h = (h ^ (std::uint32_t) (unsigned char) *c) * 16777619u;
    // Prints the base and not the mixed result: the base is what the environment variable takes,
    // and the name is mixed in again on a replay. The flush gets the line out even if the test
    // crashes later.
    std::printf("[   seed   ] %s: HALVORK_VALIDATION_SEED=%u\n", testName, base);
    std::fflush(stdout);
    return base ^ h;
}

std::unique_ptr<juce::AudioProcessor> createProcessor()
{
    return std::unique_ptr<juce::AudioProcessor>(createPluginFilter());
}

MultiFxFrame* asFrame(juce::AudioProcessor& processor)
{
    return dynamic_cast<MultiFxFrame*>(&processor);
}

MultiFXChainElement* findElement(juce::AudioProcessor& processor)
{
    auto* frame = asFrame(processor);
    auto* product = frame != nullptr ? frame->getMultiFxProduct() : nullptr;
    return product != nullptr ? product->getElement() : nullptr;
}

// By the parameter's own name: the name the host shows is its help title, which the shipped help sets.
juce::AudioProcessorParameter* findHostParameter(juce::AudioProcessor& processor, const juce::String& name)
{
    // Parameters that are not a HostParameter, or that have no parameter bound to them, are passed
    // over. The first match wins.
    for (auto* p : processor.getParameters())
        if (auto* host = dynamic_cast<HostParameter*>(p))
            if (host->getParameter() != nullptr && host->getParameter()->getName() == name)
                return p;
    return nullptr;
}

Parameter* findElementParameter(juce::AudioProcessor& processor, const juce::String& name)
{
    auto* element = findElement(processor);
    if (element == nullptr)
        return nullptr;
    // The element's own list is searched first, so a listed parameter would win over one of the
    // three fixed ones below with the same name.
    for (auto* p : element->getParameters())
        if (p->getName() == name)
            return p;
    for (auto* p : { (Parameter*) &element->getMonoParameter(), (Parameter*) &element->getDryParameter(),
                     (Parameter*) &element->getWetParameter() })
        if (p->getName() == name)
            return p;
    return nullptr;
}

bool setLayout(juce::AudioProcessor& processor, const Layout& layout)
{
    auto set = [](int n) {
        return n == 0 ? juce::AudioChannelSet::disabled()
                      : juce::AudioChannelSet::canonicalChannelSet(n);
    };
    // Starts from the present layout, so any further buses keep theirs. A count of 0 disables a
    // bus: { 2, 0, 2 } gives stereo main buses and no side chain. With a single input bus the
    // side-chain count is dropped without a failure.
    auto buses = processor.getBusesLayout();
    buses.inputBuses.getReference(0) = set(layout.mainIn);
    if (buses.inputBuses.size() > 1)
        buses.inputBuses.getReference(1) = set(layout.sideChainIn);
    buses.outputBuses.getReference(0) = set(layout.out);
    return processor.setBusesLayout(buses);
}

void prepare(juce::AudioProcessor& processor, double sampleRate, int maximumBlockSize)
{
    // Stores the rate and block size in the processor first, so that code run by prepareToPlay
    // reads the new values from getSampleRate() and getBlockSize().
    processor.setRateAndBufferSizeDetails(sampleRate, maximumBlockSize);
    processor.prepareToPlay(sampleRate, maximumBlockSize);
}

juce::String Settings::describe() const
{
    // `ratio` counts doublings: 3 prints as x8. `render` and `layout` index arrays here, so they
    // must lie in 0..2 and 0..3.
    return juce::String(sampleRate) + " Hz, block " + juce::String(blockSize) + ", x" + juce::String(1 << ratio)
           + (filterType == 1 ? " linear" : " polyphase") + ", minRate " + juce::String(minRate)
           + ", render " + juce::StringArray { "realtime", "offline-synced", "offline-own" }[render]
           + ", mono " + juce::String((int) mono) + ", ms " + juce::String((int) ms) + ", externalSC "
           + juce::String((int) externalSC) + ", power " + juce::String((int) power) + ", compensate "
           + juce::String((int) compensate) + ", layout " + juce::String(layouts[layout].mainIn) + "+"
           + juce::String(layouts[layout].sideChainIn) + "/" + juce::String(layouts[layout].out);
}

juce::StringArray applySettings(juce::AudioProcessor& processor, const Settings& s)
{
    // A failure is noted and the remaining settings are still applied, so one answer can name
    // several obstacles. After a refused layout the processor goes on with the one it had.
    juce::StringArray missing;
    if (! setLayout(processor, layouts[s.layout]))
        missing.add("layout refused");

    auto* frame = asFrame(processor);
    frame->power.setValue(nullptr, {}, true, s.power ? 1.0 : 0.0);
    frame->compensate.setValue(nullptr, {}, true, s.compensate ? 1.0 : 0.0);

    for (auto [name, on] : { std::pair<const char*, bool> { "ms", s.ms }, { "externalSC", s.externalSC } })
    {
        if (auto* p = findHostParameter(processor, name))
            p->setValueNotifyingHost(on ? 1.0f : 0.0f);
        else
            missing.add(juce::String("host parameter ") + name);
    }

    if (auto* element = findElement(processor))
    {
        setUnderFrameLock(processor, element->getMonoParameter(), s.mono ? 1.0 : 0.0);
        auto& realtime = element->getRealtimeOverSampler();
        auto& offline = element->getOfflineOverSampler();
        // Offline with its own settings: the real-time oversampler stays at x1 so that a mix-up shows.
        auto& target = s.render == 2 ? offline : realtime;
        // Sync on makes the offline side follow the real-time one, so for render 0 and 1 the
        // values below go to the real-time oversampler. For render 2 sync is off and they go to
        // the offline one.
        setUnderFrameLock(processor, offline.getSyncParameter(), s.render == 2 ? 0.0 : 1.0);
        if (s.render == 2)
            setUnderFrameLock(processor, realtime.getRatioParameter(), 0.0);
        setUnderFrameLock(processor, target.getRatioParameter(), (double) s.ratio);
        setUnderFrameLock(processor, target.getTypeParameter(), (double) s.filterType);
        setUnderFrameLock(processor, target.getMinRateParameter(), s.minRate);
    }
    else
    {
        missing.add("element (oversampling, mono)");
    }

    // The mode is set before prepare, so that preparation already sees it together with the layout
    // and the oversampling chosen above.
    processor.setNonRealtime(s.render != 0);
    prepare(processor, s.sampleRate, s.blockSize);
    return missing;
}

void fillNoise(juce::AudioBuffer<float>& buffer, std::mt19937& rng, float amplitude)
{
    // The remainder lies in 0..2000000, which the division and subtraction map to -1..1 with both
    // ends included: 0 gives -amplitude, 1000000 gives 0. Plain arithmetic gives the same draws
    // with any standard library, which std's distributions do not promise.
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample(ch, i, amplitude * ((float) (rng() % 2000001u) / 1000000.0f - 1.0f));
}

void randomiseHostParameters(juce::AudioProcessor& processor, std::mt19937& rng)
{
    for (auto* p : processor.getParameters())
        p->setValueNotifyingHost((float) (rng() % 1000001u) / 1000000.0f);
}

namespace
{
// Both the writer and the reader of the stored settings walk this list, so its order decides which
// random draw a parameter gets and which index its value has in storedSettings(). Without an
// element it holds the power switch alone.
std::vector<Parameter*> storedSettingParameters(juce::AudioProcessor& processor)
{
    std::vector<Parameter*> list { &asFrame(processor)->power };
    if (auto* element = findElement(processor))
    {
        // The casts bring the parameters to one pointer type, which a braced list in a range-for
        // needs.
        for (auto* o : { &element->getRealtimeOverSampler(), &element->getOfflineOverSampler() })
            for (Parameter* p : { (Parameter*) &o->getRatioParameter(), (Parameter*) &o->getTypeParameter(),
                                  (Parameter*) &o->getMinRateParameter(), (Parameter*) &o->getSyncParameter() })
                list.push_back(p);
        list.push_back(&element->getMonoParameter());
        list.push_back(&element->getDryParameter());
        list.push_back(&element->getWetParameter());
    }
    return list;
}
} // namespace

void randomiseStoredSettings(juce::AudioProcessor& processor, std::mt19937& rng)
{
    // Picks one of 1001 evenly spaced points, both ends included. In a range of 0 to 6 a remainder
    // of 500 gives 3. Each parameter uses one draw.
    for (auto* p : storedSettingParameters(processor))
        setUnderFrameLock(processor, *p,
                          p->getMinimum() + (p->getMaximum() - p->getMinimum()) * (double) (rng() % 1001u) / 1000.0);
}

std::vector<double> storedSettings(juce::AudioProcessor& processor)
{
    std::vector<double> values;
    for (auto* p : storedSettingParameters(processor))
        values.push_back(p->getValue());
    return values;
}

std::vector<float> hostParameterValues(juce::AudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* p : processor.getParameters())
        values.push_back(p->getValue());
    return values;
}

juce::MemoryBlock getState(juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation(block);
    return block;
}
int blockChannels(juce::AudioProcessor& processor)
{
    return juce::jmax(processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
}

Run playSignal(juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input, const std::vector<int>& blockSizes)
{
    Run run;
    const int channels = input.getNumChannels();
    const int total = input.getNumSamples();
    run.output.setSize(channels, total);
    run.output.clear();
    int largest = 1;
    for (int n : blockSizes)
        largest = juce::jmax(largest, n);
    // Allocated once at the largest scheduled size; the setSize in the loop then keeps this
    // storage for smaller blocks.
    juce::AudioBuffer<float> block(channels, largest);
    ProcessorPlayer player(processor);

    int blockIndex = 0;
    for (int pos = 0; pos < total; ++blockIndex)
    {
        // The schedule must not be empty and its sizes must be positive, or `pos` would not
        // advance. Sizes { 64, 100 } over 200 samples give blocks of 64, 100 and a last one cut to
        // 36.
        const int n = juce::jmin(blockSizes[(size_t) blockIndex % blockSizes.size()], total - pos);
        block.setSize(channels, n, false, false, true);
        for (int ch = 0; ch < channels; ++ch)
            block.copyFrom(ch, 0, input, ch, pos, n);
        {
            // The counter lives just around the processing call, which keeps the rig's own copying
            // out of the count. The first block is left out, so what a processor sets up on its
            // first call is not counted.
            const AllocationCounter counter;
            player.processBlock(block);
            if (blockIndex > 0)
                run.allocations += counter.getCount();
        }
        for (int ch = 0; ch < channels; ++ch)
            run.output.copyFrom(ch, pos, block, ch, 0, n);
        pos += n;
    }
    return run;
}
} // namespace ValidationRig
