# Counting what ran, for the closing "N passed, M failed" line of the test scripts. Sourced.
passed=0
failed=0

# ctest over a build folder, with any further arguments for ctest (-R REGEX); its own summary
# gives the counts. No summary (it could not run) is one failure.
count_ctest() {
    local log line
    log=$(mktemp)
    # A test that waits on a window nobody answers fails after five minutes instead of holding
    # the whole run.
    ctest --test-dir "$1" "${@:2}" --output-on-failure --timeout 300 -j2 2>&1 | tee "$log" || true
    line=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -1 || true)
    rm -f "$log"
    if [ -z "$line" ]; then
        failed=$((failed + 1))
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
    fi
}

# A script that ends with its own "N passed, M failed"; a script that ends without it (its build
# failed) is one failure.
count_script() {
    local log line
    log=$(mktemp)
    "$@" 2>&1 | tee "$log" || true
    line=$(grep -E "^[0-9]+ passed, [0-9]+ failed$" "$log" | tail -1 || true)
    rm -f "$log"
    if [ -z "$line" ]; then
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + $(awk '{print $1}' <<<"$line")))
    failed=$((failed + $(awk '{print $3}' <<<"$line")))
}

# The closing line; the status says whether anything failed.
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
