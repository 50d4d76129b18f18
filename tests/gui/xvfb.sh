#!/usr/bin/env bash
# Runs a command on a private Xvfb server. -displayfd lets the server pick a free
# display itself, so several of these can start at once (xvfb-run -a can race).
set -euo pipefail
fifo_dir=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/fd" >/dev/null 2>&1 &
xpid=$!
read -r display <"$fifo_dir/fd"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
"$@"
