#!/usr/bin/env bash
# Builds the tests that run work on two threads with ThreadSanitizer (the tsan preset) and runs
# them; a data race ends the test that made it. Ends with "N passed, M failed".
#
# Only these tests: the split itself, the discs, tavrino-path's every output in the test's
# process and as a process of its own, with the library that splits their work, and a photo's
# tracing. The rest of the
# suite runs on one thread, and its instrumented build would cost CI several times these minutes
# for no race to find.
# Usage: tools/tsan.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tsan}
source tools/counts.sh

tests=(platform_work_split_test platform_surface_discs_test drawing_panorama_test
       cli_threads_test cli_path_run_test cli_sun_options_test cli_outputs_test cli_process_test
       site_trace_sky_test)

cmake --preset tsan -B "$dir" >/dev/null
cmake --build "$dir" -j2 --target "${tests[@]}" tavrino-path

export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tools/tsan.supp
regex=$(IFS='|'; echo "^(${tests[*]})")
count_ctest "$dir" -R "$regex"
finish
