/*
 * Carries a block through the strip frame by frame: noise, saturation and mid/side coding shape
 * the signal, the detector weighs it against the threshold, and the smoothed dB reduction becomes
 * the gain. The last gain and compressed frame feed the next frame's detector, so frames must run
 * in order. Running state is split between the caller's cells and the member records, so both
 * belong to one stream and are cleared together.
 */
#include "BrevaltoKernel.h"

#include "NoiseKernel.h"

#include <cmath>
#include <initializer_list>

namespace
{
constexpr double pi = 3.14159265358979323846;

// {lane 0 - lane 1, lane 0 + lane 1}.
inline StereoFrame encodeMidSide(StereoFrame x) noexcept
{
    const StereoFrame s = x.swapped();
    return lanemath::lane0FromLane1From(x - s, s + x);
}

// {0.5 (lane 1 + lane 0), 0.5 (lane 1 - lane 0)}: undoes encodeMidSide.
inline StereoFrame decodeMidSide(StereoFrame x) noexcept
{
    const StereoFrame s = x.swapped();
    return StereoFrame(0.5) * lanemath::lane0FromLane1From(s + x, x - s);
}

// Dividing by headroom before the stages and multiplying after them sets the level at which they
// act, so headroom must not be zero. The stages keep state between frames, so the main signal and
// the side chain each need their own pair.
inline StereoFrame saturateTwice(StereoFrame x, double headroom, SaturationKernel& first,
                                 SaturationKernel& second) noexcept
{
    const StereoFrame h(headroom);
    return h * second.saturate(first.saturate(x / h));
}
} // namespace

// The array has no entry for flat, which runs unfiltered, so its indices differ from the Voicing
// values: dark is 2 there but entry 1 here.
BrevaltoKernel::BrevaltoKernel()
{
    const double narrowQ = std::pow(0.1, -0.3333);
    voicingBands[0].setBand(BiquadPeakEQCoeffs::lowPass, 0.0, 6000.0, narrowQ);
    voicingBands[1].setBand(BiquadPeakEQCoeffs::highShelf, BiquadPeakEQCoeffs::maxGainDb, 5000.0, narrowQ);
    voicingBands[2].setBand(BiquadPeakEQCoeffs::peak, BiquadPeakEQCoeffs::maxGainDb, 6000.0, 1.0);
}

double BrevaltoKernel::detectorInputWeight(double sampleRate) noexcept
{
    return std::exp(-1.0 / (0.001 * sampleRate + 1e-20));
}

void BrevaltoKernel::setRate(double sampleRate)
{
    fs = (sampleRate > 0.0 && std::isfinite(sampleRate)) ? sampleRate : 0.0;

    // At 48 kHz alpha1 is about 0.979 and beta1 about 0.021: the energy takes most of each new
    // value, while the peak jumps up at once and falls 2.1 % of the way towards a lower one.
    const double alpha1 = detectorInputWeight(fs);
    const double beta1 = 1.0 - alpha1;
    detector.setWeights(beta1, alpha1, 1.0, beta1);
    detector.resetPeak();

    smoother.setRate(fs);
    for (auto& stage : saturation)
        stage.setRate(sampleRate);
    voicing.setGlideRate(sampleRate);
    for (auto& band : voicingBands)
        band.setSampleRate(sampleRate);
}

void BrevaltoKernel::clearCells(StereoFrame* cells) noexcept
{
    for (int i = 0; i < numStateCells; ++i)
        cells[i] = StereoFrame();
    cells[noiseCell] = NoiseKernel::seed();
}

void BrevaltoKernel::resetRecords() noexcept
{
    smoother.reset();
    for (auto& stage : saturation)
        stage.reset();
    detector.reset();
    voicing.reset();
}

// A state field added to a record must be listed here too, or a NaN in it would survive
// clearNonFiniteLanes and reach later blocks.
template <typename Visit>
void BrevaltoKernel::visitState(StereoFrame* cells, Visit&& visit) noexcept
{
    for (int i = 0; i < numStateCells; ++i)
        visit(cells[i]);
    for (StereoFrame* x : { &smoother.reduction, &smoother.decisionCopy, &smoother.crest, &detector.energy,
                            &detector.peak, &voicing.x0, &voicing.x1, &voicing.x2, &voicing.y0, &voicing.y1,
                            &voicing.y2 })
        visit(*x);
    for (auto& stage : saturation)
        for (StereoFrame* x : { &stage.drive.state, &stage.envelope.energy, &stage.envelope.peak,
                                &stage.squareBlocker.previousInput, &stage.squareBlocker.output,
                                &stage.sumBlocker.previousInput, &stage.sumBlocker.output })
            visit(*x);
}

void BrevaltoKernel::clearNonFiniteLanes(StereoFrame* cells) noexcept
{
    lanemath::FiniteCheck check;
    visitState(cells, [&check](StereoFrame& x) { check.add(x); });
    if (check.allFinite())
        return;
    const StereoFrame bad = check.badLanes();
    visitState(cells, [bad](StereoFrame& x) { lanemath::clearLanes(x, bad); });
    // clearLanes has zeroed the bad lanes of the noise cell as well, so those are seeded again,
    // while the noise of a finite lane runs on.
    cells[noiseCell] = select(bad, NoiseKernel::seed(), cells[noiseCell]);
}

const BiquadPeakEQCoeffs* BrevaltoKernel::bandFor(int revision) const noexcept
{
    switch (revision)
    {
        case classic: return &voicingBands[0];
        case dark: return &voicingBands[1];
        case soft: return &voicingBands[2];
        default: return nullptr;
    }
}

void BrevaltoKernel::process(StereoFrame* frames, int numFrames, StereoFrame* cells, const StereoFrame* sideChain,
                             int numSideChainFrames, const BrevaltoBlockParameters& p) noexcept
{
    if (numFrames <= 0)
        return;

    const StereoFrame one(1.0);
    const StereoFrame threshold(p.threshold);
    const StereoFrame inverseThreshold(1.0 / p.threshold);
    const StereoFrame ratio(p.ratio);
    const bool linked = p.link != 0.0;
    const StereoFrame link(p.link), unlinked(1.0 - p.link);
    const StereoFrame mix(p.mix), dryPart(1.0 - p.mix);
    // A knee of 0.1 starts the bend at 0.891 of the threshold and leaves a span of 0.109. For
    // knees from 0 to 1 the span stays at 0.01 or more, so the division by it below never meets
    // zero.
    const double kneeStart = 0.99 - 0.99 * p.knee;
    const StereoFrame ks(kneeStart), kneeSpan(1.0 - kneeStart);
    const StereoFrame makeupMix(p.makeup * p.mix);
    const double w = fs > 0.0 ? pi * p.highpass / fs : 0.0;
    const StereoFrame hpWeight(w), hpKeep(1.0 - w);
    const bool satOn = p.saturation > 0.0 && ! p.ecoMode;
    const bool listen = p.scListen;
    const bool midSide = p.midSide;
    const BiquadPeakEQCoeffs* band = bandFor((int) p.revision);
    const double headroom = p.headroom;
    const StereoFrame noiseGain(p.noiseGain);
    const bool useSideChain = sideChain != nullptr && numSideChainFrames >= numFrames;

    StereoFrame compressed = cells[compressedCell];
    StereoFrame gain = cells[gainCell];
    StereoFrame highpassState = cells[highpassCell];
    StereoFrame noiseState = cells[noiseCell];
    StereoFrame inputPeak(-HUGE_VAL), reductionPeak(-HUGE_VAL);

    for (int i = 0; i < numFrames; ++i)
    {
        StereoFrame x = frames[i];
        inputPeak = max(x, inputPeak);

        const StereoFrame nz = noiseGain * NoiseKernel::step(noiseState);
        x += nz;
        if (satOn)
            x = saturateTwice(x, headroom, saturation[0], saturation[1]);
        if (midSide)
            x = encodeMidSide(x);
        const StereoFrame xs = x;

        StereoFrame d = xs;
        if (useSideChain)
        {
            d = sideChain[i] + nz;
            if (satOn)
                d = saturateTwice(d, headroom, saturation[2], saturation[3]);
            if (midSide)
                d = encodeMidSide(d);
        }

        // Feed-forward and feedback: half the detector input, a quarter of it through the last gain and a
        // quarter of the last compressed signal.
        const StereoFrame dn = d * inverseThreshold;
        const StereoFrame y = StereoFrame(0.5) * dn + StereoFrame(0.25) * gain * dn + StereoFrame(0.25) * compressed;

        // The state is a one-pole low pass of y, and subtracting it leaves the high-passed part.
        // At 100 Hz and 48 kHz the weight is about 0.0065.
        highpassState = hpKeep * highpassState + hpWeight * y;
        StereoFrame v = y - highpassState;
        if (band != nullptr)
            v = voicing.process(v, *band);

        // The offset keeps the level above zero in silence, so that lvl / kl below does not become
        // 0 / 0.
        const StereoFrame a = abs(v) + StereoFrame(1e-200);
        // The other lane's NaN never wins the link's maximum.
        const StereoFrame lvl = linked ? unlinked * a + link * max(a.swapped(), a) : a;

        const StereoFrame rho = detector.step(lvl * lvl);

        const StereoFrame t = (lvl - ks) / kneeSpan;
        // Past ks the curve bends towards 1, which is the threshold. With a knee of 0.1, a level
        // of 2 gives t of about 10.17, kl of about 0.990 and 6.11 dB over; at or below ks, kl
        // equals lvl and over is 0.
        const StereoFrame kl = select(greaterThan(lvl, ks), ks + kneeSpan * t / (one + t), lvl);
        const StereoFrame over = StereoFrame(20.0) * lanemath::log10(lvl / kl);

        const StereoFrame reductionDb = smoother.step(over, rho) * ratio;
        reductionPeak = max(reductionDb, reductionPeak);
        const StereoFrame g = one / lanemath::pow10(reductionDb / StereoFrame(20.0));

        // Listening multiplies the threshold back in to undo the scaling of d. The gain is still
        // computed in that mode, so the compressor's state stays current.
        StereoFrame out = listen ? v * threshold : xs * dryPart + makeupMix * g * xs;
        if (midSide)
            out = decodeMidSide(out);

        frames[i] = out;
        // Taken before make-up and mix, so neither of them alters the feedback path.
        compressed = g * xs;
        gain = g;
    }

    cells[compressedCell] = compressed;
    cells[gainCell] = gain;
    cells[highpassCell] = highpassState;
    cells[noiseCell] = noiseState;
    // Has to follow the write-back, because it inspects the cells and not the local copies.
    clearNonFiniteLanes(cells);
    if (inputMeter != nullptr)
        inputMeter->raise(inputPeak);
    if (reductionMeter != nullptr)
        reductionMeter->raise(reductionPeak);
}
