#!/usr/bin/env bash
# Makes README's picture of View > Grid and Labels: the built program in a virtual X server,
# three paths drawn, the overlay ticked through the View menu's access keys and the pointer
# resting on the disc of 08:00 UT on 21 June. Usage: tools/screenshot.sh <build dir> [scale]
# Writes docs/window-grid-labels.png (docs/window-grid-labels@<scale>x.png with a scale).
set -euo pipefail
if [ -z "${TAVRINO_IN_XVFB:-}" ]; then
    export TAVRINO_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: screenshot.sh <build dir> [scale]}" && pwd)
scale=${2:-1}
out=$root/docs/window-grid-labels.png
[ "$scale" = 1 ] || out=$root/docs/window-grid-labels@${scale}x.png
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

main=
for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^Tavrino$' 2>/dev/null | head -1) || true
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "screenshot: no window" >&2; exit 1; }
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
xdotool key alt+v
sleep 0.4
xdotool key g
sleep 0.3
# 2024-06-21 08:00 UT: azimuth 109.5, altitude 47.3 degrees; Picture2 at (8, 8).
xdotool mousemove --window "$main" $(at "8 + 185" "8 + 72")
sleep 0.3
xdotool mousemove --window "$main" $(at "8 + 184" "8 + 72")
sleep 1
# The screen, not the window alone, so that the tooltip is in the picture.
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out"
echo "screenshot: $out"
