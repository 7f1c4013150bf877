#!/usr/bin/env python3
"""Runs the oversampler benchmarks and prints the figures for bench/README.md: medians of repeated
timed runs in ns per stereo device sample, the ratio ours/JUCE, and callgrind instruction counts per
device sample (the difference of two fixed-iteration runs, so that start-up and set-up cancel out).

Usage: oversampler_figures.py PATH/TO/halvork_bench [repetitions]
"""
import json
import os
import re
import subprocess
import sys
import tempfile

BLOCK = 512
FEW, MANY = 5, 25


def timed_medians(bench, repetitions, pattern="^Oversampler/"):
    out = subprocess.run([bench, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["per_sample"] * 1e9
    return medians


def instructions(bench, name, iterations):
    with tempfile.TemporaryDirectory() as tmp:
        out_file = os.path.join(tmp, "callgrind.out")
        env = dict(os.environ, HALVORK_BENCH_ITERATIONS=str(iterations))
        result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}", bench,
                                 f"--benchmark_filter=^{re.escape(name)}/iterations"],
                                env=env, check=True, capture_output=True, text=True)
        match = re.search(r"Collected : (\d+)", result.stderr)
        return int(match.group(1))


def main():
    bench = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    medians = timed_medians(bench, repetitions)
    per_sample_instructions = {}
    for name in medians:
        diff = instructions(bench, name, MANY) - instructions(bench, name, FEW)
        per_sample_instructions[name] = diff / ((MANY - FEW) * BLOCK)

    print("| filter | factor | ours ns/sample | JUCE ns/sample | ratio | ours instr/sample | JUCE instr/sample | instr ratio |")
    print("|---|---|---|---|---|---|---|---|")
    for kind in ("IIR", "FIR"):
        for stages in range(1, 7):
            x = f"x{1 << stages}"
            ours = f"Oversampler/{kind}/ours/{x}"
            juce = f"Oversampler/{kind}/juce/{x}"
            o_ns, o_in = medians[ours], per_sample_instructions[ours]
            if juce in medians:
                j_ns, j_in = medians[juce], per_sample_instructions[juce]
                row = [f"{j_ns:.1f}", f"{o_ns / j_ns:.2f}", f"{o_in:.0f}", f"{j_in:.0f}", f"{o_in / j_in:.2f}"]
                print(f"| {kind} | {x} | {o_ns:.1f} | {row[0]} | {row[1]} | {row[2]} | {row[3]} | {row[4]} |")
            else:
                print(f"| {kind} | {x} | {o_ns:.1f} | - | - | {o_in:.0f} | - | - |")
    fir64 = medians["Oversampler/FIR/ours/x64"]
    print(f"\nx64 FIR up+down at 48 kHz: {fir64 * 48000 / 1e9 * 100:.1f}% of one core")


if __name__ == "__main__":
    main()
