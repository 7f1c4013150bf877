#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the threaded tests under ThreadSanitizer.
# Fails on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

cores=$(nproc)

# Free memory in MiB: MemAvailable, or less where this process's control group (v2 or v1), or one above it, has a
# memory limit. In a group, file cache that the kernel drops first (inactive_file) counts as free, as in MemAvailable.
free_mib() {
    local free entry base path limit used dir max cur cache left
    free=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
    for entry in "/sys/fs/cgroup:0:memory.max:memory.current" \
                 "/sys/fs/cgroup/memory:memory:memory.limit_in_bytes:memory.usage_in_bytes"; do
        IFS=: read -r base controller limit used <<<"$entry"
        path=$(awk -F: -v c="$controller" '($1 == "0" && c == "0") || (c != "0" && $2 ~ "(^|,)" c "(,|$)") { print $3 }' \
            /proc/self/cgroup 2>/dev/null)
        [ -n "$path" ] || continue
        dir="$base${path%/}"
        # In a container the group's own folder may be the mount's root.
        while [ ! -d "$dir" ] && [ "$dir" != "$base" ]; do dir=$(dirname "$dir"); done
        while true; do
            if [ -r "$dir/$limit" ] && [ -r "$dir/$used" ]; then
                max=$(cat "$dir/$limit")
                cur=$(cat "$dir/$used")
                # "max" (v2) or a number near 2^63 (v1) means no limit.
                if [[ "$max" =~ ^[0-9]+$ ]] && [ "$max" -lt $((1 << 60)) ]; then
                    cache=0
                    if [ -r "$dir/memory.stat" ]; then
                        cache=$(awk '$1 == "total_inactive_file" { t = $2 } $1 == "inactive_file" { i = $2 }
                                     END { print (t != "" ? t : (i != "" ? i : 0)) }' "$dir/memory.stat")
                    fi
                    left=$(( (max - cur + cache) / 1048576 ))
                    if [ "$left" -lt "$free" ]; then free=$left; fi
                fi
            fi
            if [ "$dir" = "$base" ] || [ "$dir" = / ]; then break; fi
            dir=$(dirname "$dir")
        done
    done
    echo "$free"
}

# Parallel compile and link jobs for a build that needs about $1 MiB per job: one a core, fewer when the free
# memory cannot hold them. Taken just before each build, as other work on the machine comes and goes.
build_jobs() {
    local per_job=$1 free n
    free=$(free_mib)
    n=$(( free / per_job ))
    if [ "$n" -gt "$cores" ]; then n=$cores; fi
    if [ "$n" -lt 1 ]; then n=1; fi
    echo "--- $n build jobs ($cores cores, $free MiB free, about $per_job MiB a job)" >&2
    echo "$n"
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_build() {
    local name=$1 per_job=$2; shift 2
    local dir="$root/build/$name"
    echo "=== $name build"
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$(build_jobs "$per_job")"
    echo "=== $name tests"
    (cd "$dir" && ctest --output-on-failure -j "$cores" --timeout 900)
}

# MiB a compiler needs at most: about 1.5 GiB for the plain build, 3 GiB with a sanitizer (JUCE's GUI modules).
plain_job=1536
sanitizer_job=3072
run_build plain "$plain_job"
run_build asan "$sanitizer_job" -DHALVORK_SANITIZE=ON -DHALVORK_BENCH=OFF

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
"${norandom[@]}" cmake --build "$tsan_dir" -j "$(build_jobs "$sanitizer_job")" --target halvork_tests
echo "=== tsan tests"
(cd "$tsan_dir" && "${norandom[@]}" ctest --output-on-failure -j "$cores" --timeout 900 -R "$tsan_tests")
echo "=== all tests passed"
