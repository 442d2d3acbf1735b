# Counting what ran, for the closing "N passed, M failed" line of the test scripts. Sourced.
passed=0
failed=0
# What failed, each named on a line "FAILED: what" just before the closing line, so that the end
# of a long log (all that a CI report may keep) says which; a script counted here passes its own
# up.
failures=()

# ctest over a build folder, with any further arguments for ctest (-R REGEX); its own summary
# gives the counts. No summary (it could not run) is one failure.
count_ctest() {
    local log line name
    log=$(mktemp)
    # A test that waits on a window nobody answers fails after five minutes instead of holding
    # the whole run.
    ctest --test-dir "$1" "${@:2}" --output-on-failure --timeout 300 -j2 2>&1 | tee "$log" || true
    line=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -1 || true)
    # ctest lists them after its summary, one "  12 - name (Failed)" a line.
    while read -r name; do
        failures+=("$1: $name")
    done < <(sed -n '/^The following tests FAILED:/,$p' "$log" |
        sed -nE 's/^[[:space:]]+[0-9]+ - (.*)$/\1/p')
    rm -f "$log"
    if [ -z "$line" ]; then
        failed=$((failed + 1))
        failures+=("$1: ctest gave no summary")
        return
    fi
    local f t
    f=$(awk '{print $4}' <<<"$line")
    t=$(awk '{print $NF}' <<<"$line")
    passed=$((passed + t - f))
    failed=$((failed + f))
}

# One check that passes or fails as a whole: an end-to-end session, a fuzz target.
count_one() {
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        failures+=("$*")
    fi
}

# A script that ends with its own "N passed, M failed"; a script that ends without it (its build
# failed) is one failure.
count_script() {
    local log line name
    log=$(mktemp)
    "$@" 2>&1 | tee "$log" || true
    line=$(grep -E "^[0-9]+ passed, [0-9]+ failed$" "$log" | tail -1 || true)
    while read -r name; do
        failures+=("$name")
    done < <(sed -nE 's/^FAILED: (.*)$/\1/p' "$log")
    rm -f "$log"
    if [ -z "$line" ]; then
        failed=$((failed + 1))
        failures+=("$*: ended without its count (see above)")
        return
    fi
    passed=$((passed + $(awk '{print $1}' <<<"$line")))
    failed=$((failed + $(awk '{print $3}' <<<"$line")))
}

# The failures, then the closing line; the status says whether anything failed.
finish() {
    local what
    for what in "${failures[@]}"; do
        echo "FAILED: $what"
    done
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
