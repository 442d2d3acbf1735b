#!/usr/bin/env bash
# Installs what is missing, builds Tavrino and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRINO_TESTS=OFF -DTAVRINO_BENCH=OFF >/dev/null
cmake --build build -j2 --target tavrino
exec build/src/app/tavrino
