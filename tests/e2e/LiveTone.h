#pragma once

#include <JuceHeader.h>

#include <cmath>
#include <string>
#include <vector>

#include "JackPlayer.h"
#include "KnobCentre.h"
#include "LiveRig.h"
#include "ShellState.h"
#include "Parameter.h"
#include "MultiFXChainElement.h"
#include "support/SpawnedProcess.h"

// The tone the live tests play through the program, what they hear of it, and where the shipped skin and the
// toolbar put what they click.
namespace livetone
{
inline constexpr size_t rate = 48000;
inline constexpr float loud = 0.5f;

inline Parameter* parameterNamed(MultiFXChainElement& strip, const juce::String& name)
{
    for (auto* p : strip.getParameters())
        if (p->getName() == name)
            return p;
    return nullptr;
}

// A processor whose strip is a plain compressor at the threshold given: ratio 1:1, instant attack and release,
// hard knee, full link, no make-up, saturation, high-pass or mid/side; its state is what the program starts
// with.
struct PlainStrip
{
    std::unique_ptr<MultiFxFrame> processor;
    MultiFXChainElement* strip = nullptr;
    juce::MemoryBlock state;
};

inline PlainStrip plainStrip(double thresholdDb)
{
    PlainStrip plain { makeProcessor() };
    plain.strip = stripOf(plain.processor.get());
    const std::pair<const char*, double> setup[] = { { "threshold", thresholdDb }, { "ratio", 0.0 },    { "attack", 0.0 },
                                                     { "release", 0.0 },           { "knee", 0.0 },     { "link", 1.0 },
                                                     { "makeup", 0.0 },            { "mix", 1.0 },      { "ecoMode", 1.0 },
                                                     { "revision", 1.0 },          { "highpass", 0.0 }, { "ms", 0.0 } };
    if (plain.strip == nullptr)
        return plain;
    for (auto& [name, value] : setup)
        if (auto* p = parameterNamed(*plain.strip, name))
            p->setValue(nullptr, {}, true, value);
        else
            plain.strip = nullptr;
    plain.processor->getStateInformation(plain.state);
    return plain;
}

// A loud 100 Hz square wave for 3 s, and its gain in dB over whole periods of the settled second from 1.5 s on
// in what came back (the program's latency is far below that, so no alignment is needed).
inline std::vector<float> loudTone()
{
    std::vector<float> wave(3 * rate);
    for (size_t n = 0; n < wave.size(); ++n)
        wave[n] = (n / 240) % 2 == 0 ? loud : -loud;
    return wave;
}

inline double settledGainDb(const std::vector<float>& heard)
{
    double sum = 0.0;
    for (size_t n = 3 * rate / 2; n < 5 * rate / 2 && n < heard.size(); ++n)
        sum += (double) heard[n] * heard[n];
    return 10.0 * std::log10(sum / (double) rate) - 20.0 * std::log10(loud);
}

inline double heardGainDb(JackPlayer& player)
{
    const auto wave = loudTone();
    if (! player.playAndRecord(wave, wave, 60.0))
        return 1000.0;
    return settledGainDb(player.recorded(0));
}

// The gain heard, taken again until it is within `tolerance` of `expectedDb` or `seconds` have passed: the
// program may handle the input after the next tone has begun.
inline double heardGainDbOnceAt(JackPlayer& player, double expectedDb, double tolerance, double seconds = 60.0)
{
    double heard = 1000.0;
    SpawnedProcess::waitFor(seconds, [&] {
        heard = heardGainDb(player);
        return std::abs(heard - expectedDb) <= tolerance;
    });
    return heard;
}

// Cells of the toolbar in one row over an editor of width w, in the editor's coordinates (28 pixels a cell).
struct ToolbarCells
{
    explicit ToolbarCells(int w) : next(w - 182), save(w - 154), snapshot(w - 126), undo(w - 98), redo(w - 70), about(w - 18) {}
    static constexpr int y = 14, power = 13, settings = 38;
    int next, save, snapshot, undo, redo, about;
};

// Polls until the editor's pixel at (x, y) is (or is not) `colour`.
inline bool pixelBecomes(const LiveRig& rig, int x, int y, const std::string& colour, bool equal, double seconds = 20.0)
{
    return SpawnedProcess::waitFor(seconds, [&] { return (rig.pixelAt(x, y) == colour) == equal; });
}
} // namespace livetone
