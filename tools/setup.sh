#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: install what is missing, configure, build.
# BUILD_DIR (default build) and SANITIZE=1 choose the build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake g++ make libgtest-dev libwxgtk3.2-dev binutils-m68k-linux-gnu xvfb xauth xfonts-base)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

SAN=OFF
[ "${SANITIZE:-0}" = "1" ] && SAN=ON
cmake -S "$ROOT" -B "$BUILD_DIR" -DVORLANE_SANITIZE=$SAN >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
