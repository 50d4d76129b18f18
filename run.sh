#!/usr/bin/env bash
# Installs what is missing, builds, and starts the IDE: ./run.sh [file.X68]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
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
# The IDE starts in the folder it was run from, where its file dialogs open and
# a named file is found; it finds its own pictures and settings beside itself.
exec "$EXE" "$@"
