#!/usr/bin/env bash
# Host instructions per simulated instruction of sim_bench's mix: callgrind
# counts the instructions of the timed run alone (a figure that does not
# depend on the machine's load), divided by the instructions simulated.
#
# Usage: bench/callgrind.sh [sim_bench] [instructions]
#   (defaults: build/bench/sim_bench, 50 million)
set -euo pipefail
BENCH="${1:-build/bench/sim_bench}"
COUNT="${2:-50000000}"
command -v valgrind >/dev/null || { echo "callgrind.sh: valgrind is not installed" >&2; exit 2; }
out="$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*timed_run*' \
        "$BENCH" "$COUNT" --no-peer 2>&1)" || { echo "$out" >&2; exit 1; }
echo "$out" | grep -v '^==' || true
host=$(echo "$out" | sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p')
sim=$(echo "$out" | sed -n 's/^instructions: *\([0-9]*\)$/\1/p')
[ -n "$host" ] && [ -n "$sim" ] || { echo "callgrind.sh: no counts in the output" >&2; exit 1; }
awk -v h="$host" -v s="$sim" 'BEGIN {
  printf "host instructions (callgrind): %.0f\n", h
  printf "host instructions per simulated instruction: %.1f\n", h / s }'
