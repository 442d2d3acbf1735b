#!/usr/bin/env bash
# The installed window's settings file, run by run.sh inside its virtual X server.
# Usage: session.sh <build> <prefix> <work>
set -euo pipefail
BUILD=$1
PREFIX=$2
WORK=$3
# The end-to-end session's helpers: windows, keys, fields, waits. fail() shows the program's
# output from $WORK/tavrino-*.log.
source "$(dirname "$0")/../e2e/lib.sh"
say() { echo "install: $*"; }

INSTALLED=$PREFIX/bin/tavrino
WM_CLASS=$(sed -n 's/^StartupWMClass=//p' "$PREFIX/share/applications/tavrino.desktop")
DEFAULTS='ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n'

# start_as <user> <home> <program>: starts the program as that user (root or nobody) with a
# home of its own and nothing else of this shell's environment; sets PID.
RUNS=0
start_as() {
    local user=$1 home=$2 program=$3 runtime
    RUNS=$((RUNS + 1))
    runtime=$WORK/runtime-$user
    mkdir -p -m 700 "$home" "$runtime"
    local as=()
    if [ "$user" != "$(id -un)" ]; then
        chown "$user:" "$home" "$runtime"
        as=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups)
    fi
    "${as[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" \
        PATH=/usr/bin:/bin "$program" >"$WORK/tavrino-$RUNS.log" 2>&1 &
    PID=$!
}

# The first start's box, closed as a user would; then the main window.
close_first_start_box() {
    local box
    box=$(window Error)
    focus "$box"
    xdotool key Return
    wait_until "the box to close" no_window Error
    MAIN=$(window Tavrino)
}

# No settings box comes: the window is up and stays alone for a while.
no_box_at_start() {
    MAIN=$(window Tavrino)
    sleep 2
    no_window Error || fail "an error box at a start that should show none"
}

# save_options_with <longitude>: types it and saves the options, answering Yes.
save_options_with() {
    type_into "$MAIN" TextLocationL "$1"
    menu "$MAIN" f s
    local question
    question=$(window "Save options")
    focus "$question"
    xdotool key Return  # Yes is the default button
    wait_until "the question to close" no_window "Save options"
}

exit_program() {
    menu "$MAIN" f x
    ends_within 30
    [ "$STATUS" = 0 ] || fail "Exit ended the program with status $STATUS"
    no_window Error || fail "an error box at the end"
}

nothing_beside_the_program() {
    [ "$(ls -A "$PREFIX/bin" | tr '\n' ' ')" = "tavrino tavrino-path " ] ||
        fail "beside the installed program: $(ls -A "$PREFIX/bin")"
}

# installed_as <user>: first start, Save Options and a second start of the installed program.
installed_as() {
    local user=$1 home=$WORK/home-$1
    local ini=$home/.config/tavrino/Tavrino.INI
    say "installed, as $user: first start"
    start_as "$user" "$home" "$INSTALLED"
    close_first_start_box
    holds "$ini" "$DEFAULTS" || fail "$ini does not hold the defaults"
    # Docks match the window to its menu entry by this class.
    xdotool search --class "^$WM_CLASS\$" | grep -qx "$MAIN" ||
        fail "the window's class is not $WM_CLASS, the desktop entry's StartupWMClass"
    [ "$(stat -c %U "$ini")" = "$user" ] || fail "$ini belongs to $(stat -c %U "$ini")"
    say "installed, as $user: Save Options writes $ini"
    save_options_with 9.5
    wait_until "$ini to change" holds "$ini" 'ImgWidth = 1024\r\nLocationL = 9.5\r\nLocationB = 48.25\r\n'
    no_window Error || fail "an error box after Save Options"
    exit_program
    nothing_beside_the_program
    say "installed, as $user: the second start shows no box"
    start_as "$user" "$home" "$INSTALLED"
    no_box_at_start
    exit_program
    nothing_beside_the_program
}

installed_as "$(id -un)"
if [ "$(id -u)" = 0 ]; then
    # A clone in a folder closed to others (under /root, say) leaves nobody unable to reach the
    # program at all: that says nothing about the program, so the decision's own test covers it.
    if setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups test -x "$INSTALLED"; then
        installed_as nobody
    else
        say "nobody cannot reach $INSTALLED: the ordinary user is left to settings_ini_place_test"
    fi
else
    say "not root: the start as root is left to settings_ini_place_test"
fi

say "installed, a Tavrino.INI put beside the program: it is kept"
printf 'ImgWidth = 800\r\nLocationL = 1.5\r\nLocationB = 2.5\r\n' >"$PREFIX/bin/Tavrino.INI"
home=$WORK/home-beside
start_as "$(id -un)" "$home" "$INSTALLED"
no_box_at_start
save_options_with 3.5
wait_until "the file beside the program to change" \
    holds "$PREFIX/bin/Tavrino.INI" 'ImgWidth = 800\r\nLocationL = 3.5\r\nLocationB = 2.5\r\n'
exit_program
[ ! -e "$home/.config/tavrino" ] || fail "$home/.config/tavrino was made although unused"
rm "$PREFIX/bin/Tavrino.INI"

say "the build folder's program: its file beside it, as ever"
program=$BUILD/src/app/tavrino
rm -f "$BUILD/src/app/Tavrino.INI"
home=$WORK/home-build
start_as "$(id -un)" "$home" "$program"
close_first_start_box
holds "$BUILD/src/app/Tavrino.INI" "$DEFAULTS" || fail "no default file beside $program"
exit_program
[ ! -e "$home/.config/tavrino" ] || fail "the build folder's program made $home/.config/tavrino"
rm "$BUILD/src/app/Tavrino.INI"

say "all steps passed"
