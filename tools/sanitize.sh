#!/usr/bin/env bash
# Builds the whole test suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it, then the end-to-end session on the instrumented program; any finding ends the test
# that made it. Usage: tools/sanitize.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-sanitize}

# -O1 keeps the instrumented tests quick to build and to run; -g1 is enough for the line numbers
# of a report. The benchmarks measure nothing useful under the sanitizers.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DTAVRINO_SANITIZE=ON -DTAVRINO_BENCH=OFF >/dev/null
cmake --build "$dir" -j2

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
ctest --test-dir "$dir" --output-on-failure -j2
# The instrumented program itself, in a real X server, through its real dialogs.
tests/e2e/run.sh "$dir"
