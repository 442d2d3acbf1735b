# The session's helpers: waiting on conditions, finding windows, typing into fields and reading
# them back. Sourced by session.sh.

# Every wait is on a condition, polled; the limit only ends a session that went wrong, and is
# generous for a loaded machine.
readonly LIMIT=60

say() { echo "e2e: $*"; }

fail() {
    echo "e2e FAILED: $*" >&2
    import -window root "$WORK/failure.png" 2>/dev/null || true
    echo "--- the program's output:" >&2
    cat "$WORK"/tavrino-*.log >&2 2>/dev/null || true
    exit 1
}

# wait_until <what> <command...>: polls the command until it succeeds.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + LIMIT))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.1
    done
}

# window <title>: the id of the visible window with exactly that title, waiting for it; gives up
# at once when the program has ended instead.
window() {
    local deadline=$((SECONDS + LIMIT)) id
    while :; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$PID" 2>/dev/null || fail "the program ended before a window \"$1\" appeared"
        ((SECONDS < deadline)) || fail "no window \"$1\" appeared"
        sleep 0.1
    done
}

# holds <file> <printf format>: the file holds exactly those bytes.
holds() { cmp -s "$1" <(printf "$2"); }

no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# focus <window id>: gives it the keyboard, as a window manager would on a click.
focus() { xdotool windowfocus --sync "$1"; }

# A field's centre in the main window: Frame1 sits at (8, 320) of the client area below the
# menu bar, the fields are 19 pixels high.
declare -A FIELD_AT=(
    [TextLocationL]="64 16 49" [TextLocationB]="64 40 49" [TextDate]="168 16 65"
    [TextTime]="168 40 65" [TextInterval]="304 16 49" [TextDuration]="304 40 49"
)

click_in() { # <window> <field>
    local x y w
    read -r x y w <<<"${FIELD_AT[$2]}"
    local menu
    menu=$(($(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p') - 393))
    focus "$1"
    xdotool mousemove --window "$1" $((8 + x + w / 2)) $((menu + 320 + y + 9)) click 1
}

# type_into <window> <field> <text>: replaces the field's text, as a user selecting it all and
# typing would.
type_into() {
    click_in "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$3"
}

clipboard() { "$PROBE" clipboard 2>/dev/null; }

clipboard_is() { [ "$(clipboard)" = "$1" ]; }

# field_shows <window> <field> <text>: copies the field's text and waits until the clipboard
# holds the expected one (copying again now and then, should a key have gone astray).
field_shows() {
    local deadline=$((SECONDS + LIMIT)) got
    while :; do
        click_in "$1" "$2"
        xdotool key ctrl+a ctrl+c
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            got=$(clipboard)
            [ "$got" = "$3" ] && return 0
            sleep 0.2
        done
        ((SECONDS < deadline)) || fail "$2 shows \"$got\", expected \"$3\""
    done
}

# shown_white <window>: the white pixels of the shown image (Picture2, 600 x 300 at (8, 8) of
# the client area), as the screen has them.
shown_white() {
    local menu
    menu=$(($(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p') - 393))
    import -window "$1" png:- | convert - -crop "600x300+8+$((menu + 8))" -threshold 99% \
        -format "%[fx:round(mean*w*h)]" info:
}

# shown_image <window> <file.png>: the shown image as the screen has it.
shown_image() {
    local menu
    menu=$(($(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p') - 393))
    import -window "$1" png:- | convert - -crop "600x300+8+$((menu + 8))" +repage "$2"
}

# white_pixels <file.png>: the white pixels of an image.
white_pixels() { convert "$1" -threshold 99% -format "%[fx:round(mean*w*h)]" info:; }

# differing_pixels <a.png> <b.png>: how many pixels of the two differ.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# discs_shown <window> <at least>: the shown image holds some sun.
discs_shown() { (($(shown_white "$1") >= $2)); }

# menu <window> <menu letter> <item letter>: a menu command by its access keys.
menu() {
    focus "$1"
    xdotool key "alt+$2"
    sleep 0.3  # the menu has to be open before its access key means anything
    xdotool key "$3"
}

# save_image <window> <path without extension>: Ctrl+S, the file name typed into Qt's save
# dialog, Enter; then waits for <path>.BMP.
save_image() {
    focus "$1"
    xdotool key ctrl+s
    local dialog
    dialog=$(window "Save As")
    focus "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$2"
    xdotool key Return
    wait_until "$2.BMP" test -s "$2.BMP"
    wait_until "the save dialog to close" no_window "Save As"
    no_window Error || fail "an error box after saving $2.BMP"
}

# start_program [argument...]: starts the copy in the program folder, with the arguments given;
# sets PID and MAIN.
RUNS=0
start_program() {
    RUNS=$((RUNS + 1))
    (cd "$APP" && exec ./tavrino "$@") >"$WORK/tavrino-$RUNS.log" 2>&1 &
    PID=$!
}

# ends_within <seconds>: waits for the program to end; sets STATUS, or fails.
ends_within() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$PID" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program is still running $1 s after Exit"
        sleep 0.05
    done
    STATUS=0
    wait "$PID" || STATUS=$?
}
