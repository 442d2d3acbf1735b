#!/usr/bin/env bash
# The whole check, what CI runs: the quick test command (tools/test.sh: the build, the suite and
# the end-to-end session), then the naming check (tools/check_naming.sh), the installed files and
# the installed window (tests/install/run.sh), the suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/sanitize.sh), the tests of the work split between two threads
# with ThreadSanitizer (tools/tsan.sh), and the fuzz targets for a bounded time (tools/fuzz.sh).
# Ends with one line counting what ran: "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
# clang-tidy-14: tools/check_naming.sh holds the names to .clang-tidy.
# desktop-file-utils, appstream, man-db, file: the install test validates what it installs.
tools/deps.sh clang-14 clang-tidy-14 libclang-rt-14-dev xvfb xauth xdotool imagemagick \
    desktop-file-utils appstream man-db file
source tools/counts.sh
source tools/compiler_cache.sh
count_script tools/test.sh
count_one tools/check_naming.sh build
count_one tests/install/run.sh
count_script tools/sanitize.sh
count_script tools/tsan.sh
count_script tools/fuzz.sh
finish
