#!/usr/bin/env bash
# The end-to-end session, run by run.sh inside its virtual X server. Usage: session.sh <build> <work>
set -euo pipefail
BUILD=$1
WORK=$2
PROBE=$BUILD/tests/e2e/e2e_probe
source "$(dirname "$0")/lib.sh"

# The settings file lives next to the program, so the program runs from a folder of its own.
APP=$WORK/program
OUT=$WORK/saved
mkdir -p "$APP" "$OUT"
cp "$BUILD/src/app/tavrino" "$APP/"
INI=$APP/Tavrino.INI
# Qt wants a private runtime folder; without one it warns at every start.
# Remembered view choices of this run alone, never the user's.
export XDG_CONFIG_HOME=$WORK/config
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# Santiago de Chile, typed with decimal commas as a user from there might.
LONG=-70,65
LAT=-33,45
DATE=20240621

say "first start in an empty program folder"
start_program
box=$(window Error)
wait_until "the settings file" test -e "$INI"
[ "$(stat -c %s "$INI")" = 55 ] || fail "the new settings file holds $(stat -c %s "$INI") bytes"
holds "$INI" 'ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n' ||
    fail "the new settings file does not hold the defaults"
# Qt copies a message box's text only on Windows; its wording is checked by the widget tests.
focus "$box"
xdotool key Return
wait_until "the box to close" no_window Error
MAIN=$(window Tavrino)
field_shows "$MAIN" TextLocationL 16.33
field_shows "$MAIN" TextDuration 24

overlay_shown() {
    shown_image "$MAIN" "$WORK/shown-grid.png"
    (($(differing_pixels "$WORK/shown-plain.png" "$WORK/shown-grid.png") > 1000))
}
overlay_gone() {
    shown_image "$MAIN" "$WORK/shown-again.png"
    [ "$(differing_pixels "$WORK/shown-plain.png" "$WORK/shown-again.png")" = 0 ]
}

say "a place and a date typed, Ctrl+D, Ctrl+S through the save dialog"
type_into "$MAIN" TextLocationL "$LONG"
type_into "$MAIN" TextLocationB "$LAT"
type_into "$MAIN" TextDate "$DATE"
focus "$MAIN"
xdotool key ctrl+d
field_shows "$MAIN" TextLocationL -70.65  # cleaned and written back by the drawing
import -window "$MAIN" "$WORK/window-after-drawing.png"
save_image "$MAIN" "$OUT/first"
"$PROBE" image "$OUT/first.BMP" 1024 -70.65 -33.45 "$DATE" 0000 1 24 ||
    fail "first.BMP does not hold the expected discs"
# tavrino-path draws and saves the same path without a window: the same pixels. (Not the same
# bytes: the header's resolution follows the screen's, 96 dpi here and Qt's 100 dpi without one.)
"$BUILD/src/cli/tavrino-path" --lon -70,65 --lat -33,45 --date "$DATE" --quiet \
    --image "$WORK/first-by-tavrino-path.bmp"
[ "$(compare -metric AE "$OUT/first.BMP" "$WORK/first-by-tavrino-path.bmp" null: 2>&1)" = 0 ] ||
    fail "first.BMP differs from what tavrino-path saves for the same path"

say "tavrino-path into a named pipe, a null device and standard output: each node stays"
PATH_ARGS=(--lon=-70,65 --lat=-33,45 --date="$DATE" --quiet)
mkfifo "$WORK/pipe.bmp"
timeout "$LIMIT" cat "$WORK/pipe.bmp" >"$WORK/from-pipe.bmp" &
reader=$!
"$BUILD/src/cli/tavrino-path" "${PATH_ARGS[@]}" --image "$WORK/pipe.bmp" ||
    fail "tavrino-path could not write into a named pipe"
wait "$reader" || fail "the pipe's reader got no end"
[ -p "$WORK/pipe.bmp" ] || fail "the named pipe was replaced"
cmp -s "$WORK/from-pipe.bmp" "$WORK/first-by-tavrino-path.bmp" ||
    fail "the pipe's reader did not get the image"
"$BUILD/src/cli/tavrino-path" "${PATH_ARGS[@]}" --image=/dev/stdout |
    cmp -s - "$WORK/first-by-tavrino-path.bmp" || fail "--image /dev/stdout did not give the image"
# A null device of the session's own first, where one can be made: the machine's own /dev/null
# is tried only once a copy of it has been seen to survive.
if mknod "$WORK/null" c 1 3 2>/dev/null; then
    "$BUILD/src/cli/tavrino-path" "${PATH_ARGS[@]}" --image "$WORK/null" ||
        fail "tavrino-path could not write into a null device"
    [ -c "$WORK/null" ] || fail "the null device was replaced"
else
    say "(no device node of our own: not root)"
fi
"$BUILD/src/cli/tavrino-path" "${PATH_ARGS[@]}" --image /dev/null ||
    fail "tavrino-path could not write into /dev/null"
[ -c /dev/null ] || fail "/dev/null is no longer a device"

say "View > Grid and Labels by its access keys, then off again with Ctrl+G"
shown_image "$MAIN" "$WORK/shown-plain.png"
menu "$MAIN" v g
wait_until "the grid over the image" overlay_shown
import -window "$MAIN" "$WORK/window-grid-labels.png"
focus "$MAIN"
xdotool key ctrl+g
wait_until "the image as it was" overlay_gone
save_image "$MAIN" "$OUT/first-after-grid"
cmp -s "$OUT/first.BMP" "$OUT/first-after-grid.BMP" ||
    fail "the image saved after the overlay differs from the one saved before it"

say "View > Time Zone: a zone picked by typing its name changes the hour labels"
menu "$MAIN" v g
wait_until "the grid over the image" overlay_shown
menu "$MAIN" v z
dialog=$(window "Time Zone")
focus "$dialog"
xdotool type --delay 15 Santiago
xdotool key Return
wait_until "the zone dialog to close" no_window "Time Zone"
VIEW_CONF=$XDG_CONFIG_HOME/tavrino/view.conf
wait_until "the zone remembered" grep -qx 'TimeZone=America/Santiago' "$VIEW_CONF"
zone_labels_shown() {
    shown_image "$MAIN" "$WORK/shown-zone.png"
    (($(differing_pixels "$WORK/shown-grid.png" "$WORK/shown-zone.png") > 100))
}
wait_until "the hour labels on Santiago's clock" zone_labels_shown
focus "$MAIN"
xdotool key ctrl+g
wait_until "the image as it was" overlay_gone

say "View > Horizon Profile through the file dialog: the skyline under the discs"
printf '# a wall in the east\n0 2\n70 2\n70 30\n100 30\n100 2\n' >"$WORK/wall.txt"
# A slow build may be caught between painting the skyline and the discs over it: wait for both.
skyline_shown() {
    shown_image "$MAIN" "$WORK/shown-skyline.png"
    (($(differing_pixels "$WORK/shown-plain.png" "$WORK/shown-skyline.png") > 20000)) &&
        [ "$(white_pixels "$WORK/shown-skyline.png")" = "$(white_pixels "$WORK/shown-plain.png")" ]
}
menu "$MAIN" v h
dialog=$(window "Horizon Profile")
focus "$dialog"
xdotool type --delay 15 -- "$WORK/wall.txt"
xdotool key Return
wait_until "the file dialog to close" no_window "Horizon Profile"
no_window Error || fail "an error box after loading the horizon profile"
wait_until "the skyline over the image and every disc over the skyline" skyline_shown
grep -qx "HorizonProfile=$WORK/wall.txt" "$VIEW_CONF" || fail "the horizon profile is not remembered"
import -window "$MAIN" "$WORK/window-skyline.png"
save_image "$MAIN" "$OUT/first-with-skyline"
cmp -s "$OUT/first.BMP" "$OUT/first-with-skyline.BMP" ||
    fail "the image saved with a horizon profile differs from the one saved before it"
menu "$MAIN" v n
wait_until "the image as it was" overlay_gone

say "New with another width, drawn and saved again"
focus "$MAIN"
xdotool key ctrl+n
dialog=$(window New)
focus "$dialog"
xdotool key ctrl+a
xdotool type --delay 15 800
xdotool key Return
wait_until "the New box to close" no_window New
focus "$MAIN"
xdotool key ctrl+d
save_image "$MAIN" "$OUT/second"
[ "$(identify -format %wx%h "$OUT/second.BMP")" = 800x400 ] || fail "second.BMP is not 800 x 400"
"$PROBE" image "$OUT/second.BMP" 800 -70.65 -33.45 "$DATE" 0000 1 24 ||
    fail "second.BMP does not hold the expected discs"

say "Save Options from the File menu, answered Yes"
menu "$MAIN" f s
question=$(window "Save options")
focus "$question"
xdotool key Return  # Yes is the default button
wait_until "the settings file to change" \
    holds "$INI" 'ImgWidth = 800\r\nLocationL = -70.65\r\nLocationB = -33.45\r\n'

say "Exit from the File menu"
menu "$MAIN" f x
ends_within 30
[ "$STATUS" = 0 ] || fail "Exit ended the program with status $STATUS"

say "restart with Qt's own options, which the program must not read: the same window"
printf 'QWidget { background: red; }\n' >"$WORK/red.qss"
start_program -qwindowtitle Wrong -reverse -stylesheet "$WORK/red.qss"
MAIN=$(window Tavrino)  # the title is still the program's own
no_window Wrong || fail "-qwindowtitle reached Qt"
say "the fields and the image width are the saved ones"
field_shows "$MAIN" TextLocationL -70.65
field_shows "$MAIN" TextLocationB -33.45
no_window Error || fail "an error box at the second start"
# The image drawn with the restarted defaults proves which place and width were used.
type_into "$MAIN" TextDate "$DATE"
focus "$MAIN"
xdotool key ctrl+d
save_image "$MAIN" "$OUT/third"
"$PROBE" image "$OUT/third.BMP" 800 -70.65 -33.45 "$DATE" 0000 1 24 ||
    fail "third.BMP does not hold the saved place at the saved width"

say "Exit during an animated drawing"
# 49 discs half a second apart: without an exit at once the program would run for 24 s more.
type_into "$MAIN" TextDuration 48
focus "$MAIN"
xdotool key ctrl+n
dialog=$(window New)
focus "$dialog"
xdotool key Return  # the same width: a clean image
wait_until "the New box to close" no_window New
focus "$MAIN"
# Ticked with the keyboard: the box follows Duration in the focus order.
click_in "$MAIN" TextDuration
xdotool key Tab space
xdotool key ctrl+d
# Under way: the first discs show, far fewer than the path's 49 (about 30 pixels each).
wait_until "the first disc of the animation" discs_shown "$MAIN" 1
white=$(shown_white "$MAIN")
((white < 20 * 30)) || fail "$white white pixels already: the drawing is not animated"
import -window "$MAIN" "$WORK/window-animated.png"
started=$SECONDS
menu "$MAIN" f x
ends_within 10
[ "$STATUS" = 0 ] || fail "Exit during the animation ended the program with status $STATUS"
say "ended $((SECONDS - started)) s after Exit, status 0"

say "all steps passed"
