#!/usr/bin/env bash
# Builds the whole test suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# (the sanitize preset) and runs it, then the end-to-end session on the instrumented program; any
# finding ends the test that made it. Ends with "N passed, M failed".
# Usage: tools/sanitize.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-sanitize}
source tools/counts.sh

cmake --preset sanitize -B "$dir" >/dev/null
cmake --build "$dir" -j2

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
count_ctest "$dir"
# The instrumented program itself, in a real X server, through its real dialogs.
count_one tests/e2e/run.sh "$dir"
finish
