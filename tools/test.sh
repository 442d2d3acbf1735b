#!/usr/bin/env bash
# The quick test command, the one to run while working: installs what is missing, builds
# everything with the tests, runs the whole suite and the program itself in a virtual X server
# driven as a user would drive it. Ends with one line counting what ran: "N passed, M failed".
# tools/check.sh runs this and every slower check besides (what CI runs).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh xvfb xauth xdotool imagemagick
source tools/counts.sh
source tools/compiler_cache.sh
cmake --preset tests >/dev/null
cmake --build --preset tests
count_ctest build
count_one tests/e2e/run.sh build
finish
