#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
# Usage: tools/deps.sh [package...]   (the packages beyond the base set)
set -euo pipefail

# ccache: the test build, the install test's and the package's share their compiles.
# libexiv2-dev: a photo's Photo Sphere and GPS data; libarchive-dev: a planetarium landscape's
# zip; libjpeg-turbo-progs: djpeg, the floor the photo benchmark is measured against.
packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libnova-dev liberfa-dev qt6-svg-dev libdeflate-dev fonts-dejavu-core
          libxml2-utils tzdata libexiv2-dev libarchive-dev libjpeg-turbo-progs "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
