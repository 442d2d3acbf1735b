#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time, starting from its
# seeds in tests/fuzz/<target>/. What a run finds stays in the build folder: the corpus grows
# there from run to run, and an input that breaks a target is kept as <target>-crash-<hash> (or
# -timeout-, -oom-) next to the target's log, which the failure shows.
# Ends with "N passed, M failed", one count per target.
# Usage: tools/fuzz.sh [seconds per target, default 25]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
dir=build-fuzz

cxx=clang++-14
command -v "$cxx" >/dev/null || cxx=clang++
c=${cxx/clang++/clang}
CC=$c CXX=$cxx cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# target and the longest input worth trying: a few kilobytes reach every state of a number, a
# settings line or a skyline file's three formats; six texts of a drawing, or a command line,
# need less; a landscape's ini with its point list or a small texture, or its zip, more; a
# small photo with its EXIF and its XMP packet, as much; a weather file's header and a few rows
# of each format reach every check of a row, though a whole year (a few MB) lies beyond.
targets=(text_to_number:4096 settings_file:4096 draw_graph:512 cli_args:1024 horizon_file:4096
    landscape:8192 photo_metadata:8192 weather_file:8192)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
source tools/counts.sh
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    maxLen=${entry##*:}
    corpus=$dir/corpus/$target
    mkdir -p "$corpus" "$dir/found"
    log=$dir/found/$target.log
    echo "fuzz_$target: ${seconds}s"
    # -timeout: a single input that runs this long is a hang; the drawing's largest accepted
    # input takes well under a second.
    if "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$maxLen" -artifact_prefix="$dir/found/$target-" -print_final_stats=1 \
        "$corpus" "tests/fuzz/$target" >"$log" 2>&1; then
        grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" | sed 's/^/  /'
        grep -E "^#[0-9]+.*(DONE|cov:)" "$log" | tail -1 | sed 's/^/  /'
        passed=$((passed + 1))
    else
        echo "  fuzz_$target FAILED: input and report in $dir/found/"
        tail -60 "$log"
        failures+=("fuzz_$target")
        failed=$((failed + 1))
    fi
done
finish
