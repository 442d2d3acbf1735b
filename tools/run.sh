#!/usr/bin/env bash
# Installs what is missing, builds Tavrino and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# A build folder of its own (the app preset), so that the test build's options are never switched
# under it. The settings file Tavrino.INI is created next to the program, in build-app/src/app/.
cmake --preset app >/dev/null
cmake --build --preset app
exec build-app/src/app/tavrino
