#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the test suite, the program
# itself in a virtual X server driven as a user would drive it, the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh clang-14 libclang-rt-14-dev xvfb xauth xdotool imagemagick
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRINO_TESTS=ON -DTAVRINO_BENCH=ON \
    >/dev/null
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
tests/e2e/run.sh build
tools/sanitize.sh
tools/fuzz.sh

# Everything above stops the script at its first failure, so reaching here means all passed:
# the tests of both builds, the two end-to-end sessions and the four fuzz targets.
count() { ctest --test-dir "$1" -N | awk '/Total Tests:/ {print $3}'; }
echo "$(( $(count build) + $(count build-sanitize) + 2 + 4 )) passed, 0 failed"
