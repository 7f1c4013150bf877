#!/usr/bin/env python3
"""Runs the channel-strip benchmarks and prints the figures for bench/README.md: medians of repeated timed
runs in ns per stereo device sample for the whole element and for the JUCE 7 chain beside it, the ratio
ours/JUCE, the share of one core at 48 kHz, and the strip's own cost per oversampled frame in ns and in
callgrind instructions (the difference of two fixed-iteration runs, so that start-up and set-up cancel out).

Usage: strip_figures.py PATH/TO/halvork_bench [repetitions]
"""
import sys

from oversampler_figures import BLOCK, FEW, MANY, instructions, timed_medians

DEVICE_RATE = 48000


def main():
    bench = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    medians = timed_medians(bench, repetitions, "^Strip")

    print("| filter | factor | ours ns/sample | ours % of a core | JUCE ns/sample | JUCE % of a core | ratio |")
    print("|---|---|---|---|---|---|---|")
    for kind in ("IIR", "FIR"):
        for stages in (0, 2, 4, 6):
            x = f"x{1 << stages}"
            ours = medians[f"Strip/{kind}/ours/{x}"]
            share = ours * DEVICE_RATE / 1e9 * 100
            juce = medians.get(f"Strip/{kind}/juce/{x}")
            if juce is None:
                print(f"| {kind} | {x} | {ours:.1f} | {share:.1f} | - | - | - |")
            else:
                print(f"| {kind} | {x} | {ours:.1f} | {share:.1f} | {juce:.1f} | "
                      f"{juce * DEVICE_RATE / 1e9 * 100:.1f} | {ours / juce:.2f} |")

    print("\n| strip path | ns per oversampled frame | instructions per oversampled frame |")
    print("|---|---|---|")
    for path in ("light", "full"):
        name = f"StripKernel/{path}"
        count = (instructions(bench, name, MANY) - instructions(bench, name, FEW)) / ((MANY - FEW) * BLOCK)
        print(f"| {path} | {medians[name]:.1f} | {count:.0f} |")


if __name__ == "__main__":
    main()
