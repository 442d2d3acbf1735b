#!/usr/bin/env bash
# Checks the names of free functions and data members against .clang-tidy (its naming check
# alone) in every file of ours that the tests build compiles, headers included.
# Usage: tools/check_naming.sh [--fix] [build folder, default build]
# --fix renames what the check can rename, in the definitions and every use it sees; run the
# script again afterwards to see what is left (a name it could not rename, or one that now
# clashes with another).
set -euo pipefail
cd "$(dirname "$0")/.."
fix=()
if [ "${1:-}" = "--fix" ]; then
    fix=(-fix)
    shift
fi
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check_naming: no $build/compile_commands.json; configure first (cmake --preset tests)" >&2
    exit 2
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
apply=$(command -v clang-apply-replacements-14 || command -v clang-apply-replacements)
root=$PWD
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Qt's generated files (moc, resources) live in the build folder and are not ours to name.
status=0
"$runner" -quiet -p "$build" -j "$(nproc)" -clang-tidy-binary "$tidy" \
    -clang-apply-replacements-binary "$apply" "${fix[@]}" \
    -header-filter "^$root/(src|tests|bench|data)/" "^$root/(src|tests|bench|data)/" >"$log" 2>&1 ||
    status=$?
# A header's finding comes once from every file that includes it: each is shown once.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -E "^$root/.*: (warning|error): .*\[readability-identifier-naming" | sort -u || true)
count=0
[ -n "$findings" ] && count=$(wc -l <<<"$findings")
if [ -n "$findings" ]; then
    sed "s|^$root/||" <<<"$findings"
fi
if [ "$status" -ne 0 ] && [ "$count" -eq 0 ]; then
    # clang-tidy itself failed (a file that does not compile): show why.
    tail -40 "$log"
    echo "check_naming: clang-tidy failed" >&2
    exit 1
fi
if [ ${#fix[@]} -ne 0 ]; then
    echo "check_naming: $count names renamed where clang-tidy could; run again to see what is left"
    exit 0
fi
if [ "$count" -ne 0 ]; then
    echo "check_naming: $count names do not follow .clang-tidy" >&2
    exit 1
fi
echo "check_naming: every name follows .clang-tidy"
