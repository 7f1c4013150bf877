#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. Fails on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

jobs=$(nproc)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_build() {
    local name=$1; shift
    local dir="$root/build/$name"
    echo "=== $name build"
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$jobs"
    echo "=== $name tests"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 900)
}

run_build plain
run_build asan -DHALVORK_SANITIZE=ON -DHALVORK_BENCH=OFF
echo "=== all tests passed"
