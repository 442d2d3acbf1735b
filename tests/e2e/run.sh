#!/usr/bin/env bash
# Runs the end-to-end session: the built program in a virtual X server of its own, driven with
# xdotool as a user would drive it. Usage: tests/e2e/run.sh <build dir>
# What the session saw (screenshots, saved images, the program's output) stays in
# <build dir>/e2e/ for a look after a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run.sh <build dir>}" && pwd)
work=$build/e2e
rm -rf "$work"
mkdir -p "$work"
# -a: the first free display, so that sessions side by side do not meet; no window manager,
# so the session hands the keyboard focus to each window itself. -noreset: the server stays as
# it is when its last client leaves; otherwise it resets itself when the program exits, and the
# session's restart of the program can arrive while it does and find no display.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    bash "$here/session.sh" "$build" "$work"
