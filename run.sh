#!/usr/bin/env bash
# Installs what is missing, builds, and starts the IDE: ./run.sh [file.X68]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
ARGS=()
if [ $# -gt 0 ]; then
  # The IDE runs from the checkout (its bitmaps are found there), so the file is made absolute first.
  case "$1" in /*) ARGS=("$1") ;; *) ARGS=("$(pwd)/$1") ;; esac
fi
"$ROOT/tools/setup.sh"
EXE="$BUILD_DIR/gui/vorlane"
if [ ! -x "$EXE" ]; then
  echo "The IDE was not built: $EXE is missing." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (or run under xvfb-run) to start the IDE." >&2
  exit 1
fi
cd "$ROOT"
exec "$EXE" "${ARGS[@]}"
