#!/usr/bin/env bash
# Installs the programs as a user or a package would and checks what lands: into a staging
# folder (DESTDIR) for the files, their validators and the installed tavrino-path; then into the
# prefix the build was made for, where the window is started as installed, as root and as an
# ordinary user, in a virtual X server. Usage: tests/install/run.sh
# What the sessions saw stays in build-install/install-test/ for a look after a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset install "${launcher[@]}" >/dev/null
cmake --build --preset install >/dev/null
build=$PWD/build-install
prefix=$build/prefix
work=$build/install-test
rm -rf "$work" "$prefix"
mkdir -p "$work"

fail() {
    echo "install FAILED: $*" >&2
    exit 1
}
say() { echo "install: $*"; }

say "staged install: the files and their validators"
DESTDIR=$work/dest cmake --install "$build" >/dev/null
staged=$work/dest$prefix
for file in bin/tavrino bin/tavrino-path share/applications/tavrino.desktop \
    share/metainfo/tavrino.metainfo.xml share/icons/hicolor/scalable/apps/tavrino.svg \
    share/man/man1/tavrino.1.gz share/man/man1/tavrino-path.1.gz \
    share/bash-completion/completions/tavrino-path share/doc/tavrino/copyright; do
    [ -s "$staged/$file" ] || fail "$file is not installed"
done
for size in 48 128 256; do
    png=$staged/share/icons/hicolor/${size}x$size/apps/tavrino.png
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
xmllint --noout "$staged/share/icons/hicolor/scalable/apps/tavrino.svg" || fail "the SVG icon"
desktop-file-validate "$staged/share/applications/tavrino.desktop" ||
    fail "desktop-file-validate"
# The component id is the plain program name, as the desktop file's: a reverse domain name would
# claim a domain the project does not have. AppStream warns about that, and only that.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$staged/share/metainfo/tavrino.metainfo.xml" || fail "appstreamcli validate"
for page in "$staged"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
    say "$(basename "$page") renders without warnings"
done
# The help is read whole before it is looked into: grep -q leaves at its first match, and a
# program still writing into the closed pipe would end on SIGPIPE, which pipefail takes for a
# failure.
help=$("$staged/bin/tavrino-path" --help) || fail "tavrino-path --help ended with status $?"
grep -q "tavrino-path" <<<"$help" || fail "tavrino-path --help does not name the program"
# The image and the charts come from the program's modules, found from where it is installed.
"$staged/bin/tavrino-path" --date 20240621 --quiet --image "$work/staged.bmp" \
    --chart "$work/staged.png" || fail "the installed tavrino-path draws no image or PNG chart"
"$staged/bin/tavrino-path" --date 20240621 --quiet --chart "$work/staged.svg" ||
    fail "the installed tavrino-path draws no SVG chart"
file -b "$work/staged.bmp" | grep -q "PC bitmap" || fail "staged.bmp: $(file -b "$work/staged.bmp")"
file -b "$work/staged.png" | grep -q "PNG image data" || fail "staged.png: $(file -b "$work/staged.png")"
xmllint --noout "$work/staged.svg" || fail "staged.svg"
# The completion offers the installed program's zone names after --tz.
completed=$(bash -c 'source "$1" && COMP_WORDS=("$2" --tz Europe/Vien) COMP_CWORD=2 &&
    _tavrino_path && echo "${COMPREPLY[*]}"' _ "$staged/share/bash-completion/completions/tavrino-path" \
    "$staged/bin/tavrino-path")
[ "$completed" = Europe/Vienna ] || fail "the bash completion of --tz gave '$completed'"

say "installed into $prefix: the window as installed"
cmake --install "$build" >/dev/null
exec xvfb-run -a -s "-ac -noreset -screen 0 1280x1024x24 -nolisten tcp" \
    bash "$here/session.sh" "$build" "$prefix" "$work"
