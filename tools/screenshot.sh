#!/usr/bin/env bash
# Makes README's pictures of the window's View menu: the built program in a virtual X server,
# three paths drawn at Vienna, the View menu's items chosen through their access keys and the
# pointer resting on a disc. Usage: tools/screenshot.sh <build dir> [scale] [grid|skyline]
#   grid (the default): Grid and Labels, the pointer on the disc of 08:00 UT on 21 June; writes
#     docs/window-grid-labels.png (docs/window-grid-labels@<scale>x.png with a scale).
#   skyline: besides, the hours on Vienna's clock (Time Zone, typed into its filter), the
#     skyline of docs/garden-skyline.txt loaded through the file dialog, and the Day Summary;
#     the pointer on the disc of 09:00 UT on 21 December, behind the house; writes
#     docs/window-skyline.png (docs/window-skyline@<scale>x.png with a scale).
set -euo pipefail
if [ -z "${TAVRINO_IN_XVFB:-}" ]; then
    export TAVRINO_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: screenshot.sh <build dir> [scale] [grid|skyline]}" && pwd)
scale=${2:-1}
what=${3:-grid}
case $what in
    grid) name=window-grid-labels ;;
    skyline) name=window-skyline ;;
    *) echo "screenshot: grid or skyline, not $what" >&2; exit 2 ;;
esac
out=$root/docs/$name.png
[ "$scale" = 1 ] || out=$root/docs/$name@${scale}x.png
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build/src/app/tavrino" "$work/"
printf 'ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n' >"$work/Tavrino.INI"
# The window at a first start, whatever view the user chose.
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
(cd "$work" && QT_SCALE_FACTOR=$scale exec ./tavrino) >"$work/log" 2>&1 &
pid=$!

# The id of the visible window with that title, waiting for it.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "screenshot: no window \"$1\"" >&2
    exit 1
}
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "screenshot: \"$1\" stays open" >&2
    exit 1
}
menu() {
    xdotool windowfocus --sync "$main"
    xdotool key alt+v
    sleep 0.4
    xdotool key "$1"
    sleep 0.3
}
# A View menu dialog: its item's letter, the text typed into it, Enter.
through_dialog() {
    menu "$1"
    local dialog
    dialog=$(window "$2")
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 15 -- "$3"
    xdotool key Return
    gone "$2"
}

main=$(window Tavrino)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"  # X, Y, WIDTH, HEIGHT
menu=$((HEIGHT - 393 * scale))
at() { echo $((($1) * scale)) $((menu + ($2) * scale)); }

# The date field's centre: Frame1 at (8, 320), the field at (168, 16), 65 x 19.
for date in 20240320 20240621 20241221; do
    xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" $(at "8 + 168 + 32" "320 + 16 + 9") click 1
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$date"
    xdotool key ctrl+d
    sleep 0.5
done
menu g
if [ "$what" = grid ]; then
    # 2024-06-21 08:00 UT: azimuth 109.5, altitude 47.3 degrees; Picture2 at (8, 8).
    x=184 y=72
else
    through_dialog z "Time Zone" Vienna
    through_dialog h "Horizon Profile" "$root/docs/garden-skyline.txt"
    menu s
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$main")"  # taller by the status bar
    # 2024-12-21 09:00 UT: azimuth 153.4, altitude 14.0 degrees, behind the house.
    x=256 y=127
fi
xdotool mousemove --window "$main" $(at "8 + $x + 1" "8 + $y")
sleep 0.3
xdotool mousemove --window "$main" $(at "8 + $x" "8 + $y")
sleep 1
# The screen, not the window alone, so that the tooltip is in the picture.
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out"
echo "screenshot: $out"
