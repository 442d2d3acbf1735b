#!/usr/bin/env bash
# Builds the Debian package tavrino_<version>-1_<arch>.deb into the project folder and checks it
# with lintian (errors fail; the warnings that stay are explained in README, "Install").
# Usage: tools/package.sh        then: sudo apt-get install ./tavrino_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-dev: dpkg-shlibdeps finds the dependencies; file: CPack strips what it tells is a program.
tools/deps.sh dpkg-dev fakeroot file lintian
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset package "${launcher[@]}" >/dev/null
cmake --build --preset package >/dev/null
rm -f build-package/tavrino_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/tavrino_*.deb)
rm -f tavrino_*.deb
cp "$deb" .
deb=$(basename "$deb")
echo "built $deb"
dpkg-deb --field "$deb" Package Version Depends
# lintian only warns when run as root; its tags are what matters here.
status=0
tags=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
grep -v "running with root privileges" <<<"$tags" || true
if [ "$status" -ne 0 ]; then
    echo "lintian found errors in $deb" >&2
    exit 1
fi
echo "lintian: no errors in $deb"
