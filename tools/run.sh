#!/usr/bin/env bash
# Installs what is missing, builds Tavrino and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# A build folder of its own, so that the test build's options are never switched under it. The
# settings file Tavrino.INI is created next to the program, in build-app/src/app/.
cmake -S . -B build-app -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRINO_TESTS=OFF \
    -DTAVRINO_BENCH=OFF >/dev/null
cmake --build build-app -j2 --target tavrino
exec build-app/src/app/tavrino
