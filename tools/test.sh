#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the naming check
# (tools/check_naming.sh), the test suite, the program itself in a virtual X server driven as a
# user would drive it, the installed files and the installed window (tests/install/run.sh), the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, the tests of the work
# split between two threads with ThreadSanitizer (tools/tsan.sh), and the fuzz targets for a
# bounded time. Ends with one line counting what ran: "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
# clang-tidy-14: tools/check_naming.sh holds the names to .clang-tidy.
# desktop-file-utils, appstream, man-db, file: the install test validates what it installs.
tools/deps.sh clang-14 clang-tidy-14 libclang-rt-14-dev xvfb xauth xdotool imagemagick desktop-file-utils \
    appstream man-db file
source tools/counts.sh
cmake --preset tests >/dev/null
cmake --build --preset tests
count_one tools/check_naming.sh build
count_ctest build
count_one tests/e2e/run.sh build
count_one tests/install/run.sh
count_script tools/sanitize.sh
count_script tools/tsan.sh
count_script tools/fuzz.sh
finish
