#pragma once

#include <JuceHeader.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class MultiFXChainElement;
class MultiFxFrame;
class Parameter;

// What the validation suite needs around the processor that the plug-in entry makes: the seed, the
// processor's host parameters and settings found by name, layouts, preparation and signals.
namespace ValidationRig
{
// The suite's seed for one test: HALVORK_VALIDATION_SEED when set, else a fixed one, mixed with the test's
// name. Printed, so that a failure can be replayed.
std::uint32_t seedFor(const char* testName);

std::unique_ptr<juce::AudioProcessor> createProcessor();
MultiFxFrame* asFrame(juce::AudioProcessor& processor);
// The product's element, or null while the product has none.
MultiFXChainElement* findElement(juce::AudioProcessor& processor);

juce::AudioProcessorParameter* findHostParameter(juce::AudioProcessor& processor, const juce::String& name);
// A parameter of the element (its own list, "mono", "dry", "wet"), or null.
Parameter* findElementParameter(juce::AudioProcessor& processor, const juce::String& name);

// Main input, side-chain input and output channel counts: 2/0/2, 2/2/2, 1/0/1, 2/0/1.
struct Layout
{
    int mainIn, sideChainIn, out;
    int totalIn() const { return mainIn + sideChainIn; }
};
extern const Layout layouts[4];
bool setLayout(juce::AudioProcessor& processor, const Layout& layout);

// As JUCE's processor player prepares a processor.
void prepare(juce::AudioProcessor& processor, double sampleRate, int maximumBlockSize);

// The processing settings that the suite combines.
struct Settings
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    int ratio = 0;          // stages, x1 .. x64
    int filterType = 1;     // 0 polyphase, 1 linear phase
    double minRate = 20000.0;
    int render = 0;         // 0 real time, 1 offline following real time, 2 offline with its own settings
    bool mono = false, ms = false, externalSC = false, power = true, compensate = true;
    int layout = 0;         // index into layouts

    juce::String describe() const;
};

// Sets the layout, the oversampling settings (as the interface would, under the frame's lock), the switches
// and the rendering mode, then prepares. Answers what could not be set (empty when everything was).
juce::StringArray applySettings(juce::AudioProcessor& processor, const Settings& settings);

// Uniform noise in [-amplitude, amplitude] on every channel.
void fillNoise(juce::AudioBuffer<float>& buffer, std::mt19937& rng, float amplitude);

// Every host parameter to a random normalised value, as a host does.
void randomiseHostParameters(juce::AudioProcessor& processor, std::mt19937& rng);

std::vector<float> hostParameterValues(juce::AudioProcessor& processor);

// What a full state carries beyond the host parameters: both oversamplers' settings, "mono", "dry", "wet"
// and the power switch. Randomised as the interface would set them, and read back.
void randomiseStoredSettings(juce::AudioProcessor& processor, std::mt19937& rng);
std::vector<double> storedSettings(juce::AudioProcessor& processor);

juce::MemoryBlock getState(juce::AudioProcessor& processor);

// The channel count of the processor's blocks: the larger of its input and output counts.
int blockChannels(juce::AudioProcessor& processor);

struct Run
{
    juce::AudioBuffer<float> output;
    // Heap allocations inside the processing calls after the first block.
    long long allocations = 0;
};

// Plays a whole signal (blockChannels channels) through the processor as the player does, in blocks whose
// sizes cycle through the schedule.
Run playSignal(juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input, const std::vector<int>& blockSizes);
} // namespace ValidationRig
