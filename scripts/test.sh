#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the threaded tests under ThreadSanitizer.
# Fails on any failure.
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

# ThreadSanitizer: the unit tests only, and of them the ones that run several threads.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
tsan_tests='^(ValidationThreads|Frame[A-Za-z]*|PluginEntry|MeterPeakCell|SkinLoader|SkinFuzz)\.'
# Some kernels map memory where ThreadSanitizer keeps its shadow; without address randomisation it never clashes.
norandom=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    norandom=(setarch "$(uname -m)" -R)
fi
tsan_dir="$root/build/tsan"
echo "=== tsan build"
cmake -S "$root" -B "$tsan_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORK_TSAN=ON -DHALVORK_BENCH=OFF
# The build lists the tests by running the test program, so it runs under the same conditions.
"${norandom[@]}" cmake --build "$tsan_dir" -j "$jobs" --target halvork_tests
echo "=== tsan tests"
(cd "$tsan_dir" && "${norandom[@]}" ctest --output-on-failure -j "$jobs" --timeout 900 -R "$tsan_tests")
echo "=== all tests passed"
