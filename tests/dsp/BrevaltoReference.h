/*
 * Runs one stereo frame at a time through a compressor in double precision and writes the result
 * back into the same array. process() adds noise, saturates, encodes to mid/side, builds a
 * detector signal from the present input and the previous frame's gain and gained signal, filters
 * it, and smooths the resulting reduction. All of this state sits in the object and advances by
 * one sample per call, so frames must arrive in order and a fresh run needs a new object. The
 * static overFor() and settledGain() hold no state and give the level at which the loop comes to
 * rest on a constant input.
 */
#pragma once

#include "BiquadPeakEQCoeffs.h"
#include "BrevaltoKernel.h"

#include <algorithm>
#include <cmath>

// A plain scalar model of the channel strip, one lane at a time, written from the strip's definition
// (coefficient formulas included) so that the two-lane kernel can be compared with it. The voicing
// bands' own coefficients are taken from the bands, which are tested on their own.
class BrevaltoReference
{
public:
    explicit BrevaltoReference(double sampleRate) : fs(sampleRate)
    {
        // At 48 kHz alpha1 is exp(-1/48), about 0.979. It weights the new square in detS, while
        // beta1, about 0.021, weights it when detP falls, so detS follows the level closely and
        // detP sinks slowly from a peak.
        alpha1 = std::exp(-1.0 / (0.001 * fs + 1e-20));
        beta1 = 1.0 - alpha1;
        riseWeight = limit(1.0 - std::exp(-1.0 / (0.05 * fs + 1e-20)));
        setAttack(0.0);
        setRelease(0.0);
        for (auto& s : sat)
        {
            s.kD = 441.0 / fs;
            s.kE = 2205.0 / fs;
        }
        kG = 44.1 / fs;
        // The two seeds differ so that the lanes get different noise. From 200/11 the first step
        // in lane 0 reaches about 700.335, of which the fraction 0.335 is kept.
        cells[7][0] = 200.0 / 11.0;
        cells[7][1] = 1900.0 / 99.0;
        for (auto& band : bands)
            band.setSampleRate(fs);
        const double q = std::pow(0.1, -0.3333);
        bands[0].setBand(4, 0.0, 6000.0, q);
        bands[1].setBand(2, 15.0, 5000.0, q);
        bands[2].setBand(0, 15.0, 6000.0, 1.0);
    }

    // The over-threshold amount in dB of a detector level (in threshold units) through the soft knee.
    static double overFor(double lvl, double knee)
    {
        // The knee starts at ks, 0.99 for knee 0 and 0 for knee 1, and what lies above it is
        // squeezed to stay below 1. With knee 1 and lvl 1, t is 1, the squeezed level 0.5 and the
        // result about 6.02 dB.
        const double ks = 0.99 - 0.99 * knee;
        if (lvl <= ks)
            return 0.0;
        const double t = (lvl - ks) / (1.0 - ks);
        return 20.0 * std::log10(lvl / (ks + (1.0 - ks) * t / (1.0 + t)));
    }

    // The settled gain of the feedback loop on a constant input x: g = 10^(-r over(lvl(g)) / 20) with
    // lvl(g) = |x| (0.5 / T + 0.25 g / T + 0.25 g); g - 10^(...) rises with g, so bisection finds it.
    static double settledGain(double x, double threshold, double ratio, double knee)
    {
        // The over amount is never negative, so with a ratio of 0 or more the gain lies between 0
        // and 1. Below the knee the power is 1 and lo climbs to 1.
        double lo = 0.0, hi = 1.0;
        for (int i = 0; i < 200; ++i)
        {
            const double g = 0.5 * (lo + hi);
            const double lvl = std::abs(x) * (0.5 / threshold + 0.25 * g / threshold + 0.25 * g);
            (g - std::pow(10.0, -ratio * overFor(lvl, knee) / 20.0) > 0 ? hi : lo) = g;
        }
        return 0.5 * (lo + hi);
    }

    void setAttack(double a) { attackWeight = 1.0 - std::exp(-1.0 / (fs * (0.5 * a + 0.033) + 1e-20)); }
    void setRelease(double r) { releaseWeight = 1.0 - std::exp(-1.0 / (fs * (10.0 * r + 0.033) + 1e-20)); }

    // One frame: x[1] the left (lane 1), x[0] the right (lane 0); sc the side-chain frame or null.
    void process(double x[2], const double* sc, const BrevaltoBlockParameters& p)
    {
        const double ks = 0.99 - 0.99 * p.knee;
        const double w = 3.14159265358979323846 * p.highpass / fs;
        const bool satOn = p.saturation > 0 && ! p.ecoMode;
        const int rev = (int) p.revision;

        double nz[2], xs[2], d[2], y[2], v[2];
        for (int l = 0; l < 2; ++l)
        {
            inputPeak[l] = std::max(inputPeak[l], x[l]);
            double& n = cells[7][l];
            n = 0.5 * n + 0.5 * ((n + 19.0) * (n + 19.0));
            n = n - std::trunc(n);
            nz[l] = p.noiseGain * n;
            xs[l] = x[l] + nz[l];
        }
        if (satOn)
            saturateTwice(xs, p.headroom, 0);
        if (p.midSide)
            encode(xs);
        // Without a side chain the detector takes xs, which is already saturated and encoded; the
        // two conditions below keep that from happening twice. The side chain uses saturators 2
        // and 3, so its state stays apart from the main path's.
        for (int l = 0; l < 2; ++l)
            d[l] = sc != nullptr ? sc[l] + nz[l] : xs[l];
        if (sc != nullptr && satOn)
            saturateTwice(d, p.headroom, 2);
        if (sc != nullptr && p.midSide)
            encode(d);

        for (int l = 0; l < 2; ++l)
        {
            const double dn = d[l] / p.threshold;
            // Cells 0 and 1 still hold the previous frame's gained signal and gain here, which
            // gives the feedback its delay of one sample.
            y[l] = 0.5 * dn + 0.25 * cells[1][l] * dn + 0.25 * cells[0][l];
            cells[5][l] = (1.0 - w) * cells[5][l] + w * y[l];
            v[l] = y[l] - cells[5][l];
        }
        if (rev == 0 || rev == 2 || rev == 3)
            voice(v, bands[rev == 0 ? 0 : rev == 2 ? 1 : 2]);

        double a[2], out[2];
        // Both lanes are needed before the next loop, since linking takes their maximum. The tiny
        // offset keeps lvl / kl from becoming 0 / 0 on silence when ks is 0.
        for (int l = 0; l < 2; ++l)
            a[l] = std::abs(v[l]) + 1e-200;
        for (int l = 0; l < 2; ++l)
        {
            const double lvl = (1.0 - p.link) * a[l] + p.link * std::max(a[0], a[1]);
            const double e = lvl * lvl;
            detS[l] = beta1 * detS[l] + alpha1 * e;
            detP[l] = e > detP[l] ? e : beta1 * e + (1.0 - beta1) * detP[l];
            // On silence the square of 1e-200 underflows to 0, so detP can be 0 and the division
            // needs this guard.
            const double rho = std::sqrt(detP[l]) == 0 ? 0.0 : std::sqrt(detS[l]) / std::sqrt(detP[l]);
            double kl = lvl;
            if (lvl > ks)
            {
                const double t = (lvl - ks) / (1.0 - ks);
                kl = ks + (1.0 - ks) * t / (1.0 + t);
            }
            const double over = 20.0 * std::log10(lvl / kl);
            const double q = std::pow(rho, 4.0);
            // A falling crest value is followed quickly, with limit(1), about 0.917; a rising one
            // moves with the slow 50 ms weight.
            const double cp = q <= crestP[l] ? std::pow(2.0, -1.0 / 8.0) : riseWeight;
            crestP[l] = cp * q + (1.0 - cp) * crestP[l];
            const double base = over <= copyL[l] ? releaseWeight : attackWeight;
            // On a steady level rho and crestP approach 1 and c stays close to base; as rho nears
            // 0, base is multiplied by up to about 145.
            const double div = rho * crestP[l] + 0.0069075045629641;
            const double c = limit(div == 0 ? 0.0 : base / div);
            R[l] = c * over + (1.0 - c) * R[l];
            copyL[l] = R[l];
            const double gr = R[l] * p.ratio;
            reductionPeak[l] = std::max(reductionPeak[l], gr);
            const double g = std::pow(10.0, -gr / 20.0);
            out[l] = p.scListen ? v[l] * p.threshold : xs[l] * (1.0 - p.mix) + p.makeup * p.mix * g * xs[l];
            // Makeup and mix are left out of the feedback, so changing them does not alter the
            // reduction.
            cells[0][l] = g * xs[l];
            cells[1][l] = g;
        }
        if (p.midSide)
        {
            // Undoes encode(): right 1 and left 3 become -2 and 4, and return here as 1 and 3.
            const double o0 = out[0], o1 = out[1];
            out[0] = 0.5 * (o1 + o0);
            out[1] = 0.5 * (o1 - o0);
        }
        x[0] = out[0];
        x[1] = out[1];
    }

    double cells[9][2] = {};
    double R[2] = {}, copyL[2] = {}, crestP[2] = {}, detS[2] = {}, detP[2] = {};
    double inputPeak[2] = { -HUGE_VAL, -HUGE_VAL }, reductionPeak[2] = { -HUGE_VAL, -HUGE_VAL };

private:
    struct Sat { double kD, kE, d[2] = {}, s[2] = {}, p[2] = {}; };

    // Leaves small weights almost unchanged and keeps large ones from exceeding 1, so the
    // smoothers that use it cannot overshoot.
    static double limit(double c) { return c / std::pow(1.0 + std::pow(c, 8.0), 0.125); }

    static double pade(double v)
    {
        const double v2 = v * v;
        return v * (135135 + 17325 * v2 + 378 * v2 * v2 + v2 * v2 * v2)
               / (135135 + 62370 * v2 + 3150 * v2 * v2 + 28 * v2 * v2 * v2);
    }

    static void encode(double x[2])
    {
        const double x0 = x[0], x1 = x[1];
        x[0] = x0 - x1;
        x[1] = x0 + x1;
    }

    void saturateTwice(double x[2], double headroom, int first)
    {
        double u[2] = { x[0] / headroom, x[1] / headroom };
        saturate(u, sat[first]);
        saturate(u, sat[first + 1]);
        x[0] = headroom * u[0];
        x[1] = headroom * u[1];
    }

    // The cross-fed, drive-dependent clip with its scale bounded by |u| / sqrt(peak).
    static void saturate(double u[2], Sat& s)
    {
        double out[2];
        for (int l = 0; l < 2; ++l)
        {
            const double m = 0.2 * u[l] + 0.8 * u[1 - l];
            const double a = std::abs(m);
            s.d[l] = s.kD * s.d[l] + (1.0 - s.kD) * 10.0 * a;
            // Only positive samples get the drive-dependent scale: 250 at d = 0, about 0.996 at d
            // = 1.
            const double k = u[l] > 0 ? 250.0 / (250.0 * s.d[l] + 1.0) : 1.0;
            const double e = (a + 1e-200) * (a + 1e-200);
            s.s[l] = s.kE * s.s[l] + (1.0 - s.kE) * e;
            s.p[l] = e > s.p[l] ? e : s.kE * e + (1.0 - s.kE) * s.p[l];
            const double rp = std::sqrt(s.p[l]);
            const double rho = rp == 0 ? 0.0 : std::sqrt(s.s[l]) / rp;
            const double g = k / std::max(rho, std::abs(u[l]) / rp);
            const double r = pade(u[l] * g) / g;
            // On silence from the start rp is 0 and the scale becomes infinite or NaN, so the
            // sample passes unchanged.
            out[l] = std::isfinite(r) ? r : u[l];
        }
        u[0] = out[0];
        u[1] = out[1];
    }

    void voice(double v[2], const BiquadPeakEQCoeffs& band)
    {
        // The voicings share the gliding values and the filter history, so a change of revision
        // glides from the last band used. The first call snaps to the target, and later ones move
        // by kG per frame, 0.001 at 44.1 kHz, until all three values are within 1e-8.
        BiquadCoefficients c = band.getCoefficients();
        if (! cacheSet)
        {
            cW0 = band.getW0(); cA = band.getAmplitude(); cQ = band.getQTerm();
            cacheSet = true;
        }
        else if (std::abs(cW0 - band.getW0()) > 1e-8 || std::abs(cA - band.getAmplitude()) > 1e-8
                 || std::abs(cQ - band.getQTerm()) > 1e-8)
        {
            cW0 = kG * band.getW0() + (1.0 - kG) * cW0;
            cA = kG * band.getAmplitude() + (1.0 - kG) * cA;
            cQ = kG * band.getQTerm() + (1.0 - kG) * cQ;
            BiquadPeakEQCoeffs::computeCoefficients(band.getType(), cW0, cA, cQ, c);
        }
        else
        {
            cW0 = band.getW0(); cA = band.getAmplitude(); cQ = band.getQTerm();
        }
        for (int l = 0; l < 2; ++l)
        {
            const double y = c.b0 * v[l] + c.b1 * bx1[l] + c.b2 * bx2[l] - c.a1 * by1[l] - c.a2 * by2[l];
            bx2[l] = bx1[l]; bx1[l] = v[l]; by2[l] = by1[l]; by1[l] = y;
            v[l] = y;
        }
    }

    double fs, alpha1, beta1, riseWeight, attackWeight = 1, releaseWeight = 1, kG;
    Sat sat[4];
    BiquadPeakEQCoeffs bands[3];
    bool cacheSet = false;
    double cW0 = 0, cA = 1, cQ = 1;
    double bx1[2] = {}, bx2[2] = {}, by1[2] = {}, by2[2] = {};
};
